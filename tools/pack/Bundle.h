#pragma once

#include "Rasteriser.h"

#include <map>

namespace Fablekit::Pack {

/// The entries of one bundle, gathered from source files.
class Bundle {
public:
    explicit Bundle(Rasteriser& rasteriser) : _rasteriser(rasteriser) {}

    /// Adds a file, or everything in a folder. Folders only sort the sources, except "NAME.atlas", which is an atlas.
    void Add(const Path& source, const std::string& prefix = "");
    /// Makes an atlas of a folder's pictures, and answers their names.
    std::vector<std::string> AddAtlas(const std::string& name, const Path& folder);
    void AddJson(const std::string& name, const Json& json);

    /// The file that the entry came from. `wantedBy` is blamed when there is no such entry.
    const Path& SourceOf(const std::string& entry, const Path& wantedBy) const;
    bool HasSprite(const std::string& name) const { return Has(name + ".png") || Has(name + ".jpg"); }
    bool HasClip(const std::string& name) const { return Has(name + ".ogg") || Has(name + ".wav"); }
    bool Has(const std::string& entry) const { return _entries.contains(LowerCase(entry)); }

    /// Throws when a character preset names a sprite that is not here.
    void CheckPresets() const;
    /// The same entries give the same bytes.
    std::string Zip() const;

private:
    struct Entry {
        Path source;
        std::string bytes;
    };

    void AddFile(const Path& file, const std::string& prefix);
    void Insert(const std::string& name, Entry entry);

    Rasteriser& _rasteriser;
    std::map<std::string, Entry> _entries;
};

} // namespace Fablekit::Pack
