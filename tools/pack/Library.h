#pragma once

#include "Rasteriser.h"

#include <map>

namespace Fablekit::Pack {

/// What a content server offers.
struct Library {
    /// The content of "bundles_list.json".
    Json list;
    /// Each bundle's bytes, by its name.
    std::map<std::string, std::string> bundles;
    Warnings warnings;
};

/// Packs a source folder, laid out as docs/content.md describes, in memory.
Library PackLibrary(const Path& source, Rasteriser& rasteriser);

} // namespace Fablekit::Pack
