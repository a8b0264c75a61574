#pragma once

#include <filesystem>

namespace Fablekit {

/// What a library of real size holds besides the sample: copies of one of its books, some with a girl of their own.
struct LibraryShape {
    int Books = 0;
    int Girls = 0;
    int ChaptersOfABook = 1;
    /// Of each chapter's description, in every language.
    size_t DescriptionLength = 10;
    /// In place of the model's own, which a benchmark draws.
    bool SmallPictures = false;
};

/// Packs the sample library, filled up to this shape. Answers the content folder, which it makes inside `folder`.
std::filesystem::path PackLargeLibrary(const std::filesystem::path& folder, const LibraryShape& shape);

} // namespace Fablekit
