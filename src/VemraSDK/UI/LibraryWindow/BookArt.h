#pragma once

#include "Platform/Assets/Assets.h"

#include <string>

namespace Fablekit {

/// The pictures that every book's atlas holds.
enum class BookArt { Icon, ChapterIcon, Banner, ChapterBanner };

/// Absent for a book that is not in the catalogue.
Sprite LoadBookArt(const std::string& bookId, BookArt art);

} // namespace Fablekit
