#pragma once

#include "Library.h"

namespace Fablekit::Pack {

/// Writes the library as a content server lays it out, in place of the one that the folder held.
void WriteLibrary(const Library& library, const Path& folder);

} // namespace Fablekit::Pack
