#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Fablekit {

/// What a walk over a PNG's chunks learns without inflating any of them: enough to tell what its decoding costs and
/// which kind of picture it is.
struct PngLayout {
    uint32_t width = 0, height = 0;
    uint8_t depth = 0, colourType = 0;
    bool interlaced = false;
    /// What the rows inflate to, the filter byte of each row of each interlaced pass included.
    uint64_t rowsSize = 0;
    /// Of every kind, the header and the end included.
    uint64_t chunks = 0;
    /// Compressed texts and colour profiles, each of which the decoder inflates before the pixels.
    int packedChunks = 0;
    std::vector<std::string_view> data;
    uint64_t dataSize = 0;
    /// The whole chunk that gives the see-through colour or the palette's alphas, its length and checksum included.
    /// Only one before the pixel data counts, as the decoder reads it.
    std::string_view transparency;

    static constexpr uint8_t Truecolour = 2;

    /// Two sides of up to 32 bits each, whose product fits only unsigned.
    uint64_t Pixels() const { return uint64_t{width} * height; }

    /// Walks the chunks as far as the file holds them whole, keeping the pieces of pixel data among the first
    /// `mostChunks` only, so that a file of countless tiny chunks costs no memory past its size.
    static PngLayout Of(std::string_view bytes, uint64_t mostChunks);
};

} // namespace Fablekit
