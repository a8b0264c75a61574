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
    size_t Count() const { return _entries.size(); }
    /// What the entries take before they are zipped.
    uint64_t Bytes() const { return _bytes; }

    /// Throws when a character preset names a sprite that is not here.
    void CheckPresets() const;
    /// Throws when the app would refuse the bundle, zipped as these bytes, for its size, naming the bundle's source.
    void CheckBounds(const Path& source, const std::string& zipped) const;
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
    uint64_t _bytes = 0;
};

} // namespace Fablekit::Pack
