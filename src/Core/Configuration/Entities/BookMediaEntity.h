#pragma once

#include <string>

namespace Fablekit {

/// A photo or an audio message of a book.
struct BookMediaEntity {
    /// In crystals.
    int Price = 0;
    std::string Path;
};

} // namespace Fablekit
