#pragma once

#include "Source.h"

#include <map>

namespace Fablekit::Pack {

/// Turns SVG files into pictures, and keeps those in a folder so that the next run draws only what has changed.
class Rasteriser {
public:
    struct Picture {
        /// ".jpg" for an opaque picture, else ".png".
        std::string ending;
        std::string bytes;
    };

    explicit Rasteriser(Path cache) : _cache(std::move(cache)) {}

    const Picture& Draw(const Path& svg);
    /// Leaves in the cache the pictures that this run has asked for, and no others.
    void SaveCache() const;

private:
    Path _cache;
    /// By the hash of their source.
    std::map<std::string, Picture> _pictures;
};

} // namespace Fablekit::Pack
