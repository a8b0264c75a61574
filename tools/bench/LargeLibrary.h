#pragma once

#include <filesystem>

namespace Fablekit {

/// Packs the sample library, filled up to this many books with copies of one of them. Answers the content folder,
/// which it makes inside `folder`.
std::filesystem::path PackLargeLibrary(const std::filesystem::path& folder, int books);

} // namespace Fablekit
