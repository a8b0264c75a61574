#include "Platform/Quick/PngLayout.h"

#include <array>

namespace Fablekit {
namespace {

uint32_t BigEndianAt(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t index = at; index < at + 4; ++index)
        value = value << 8 | static_cast<uint8_t>(bytes[index]);
    return value;
}

/// The channels of a pixel for each colour type: grey, none, colour, palette, grey and alpha, none, colour and alpha.
constexpr std::array<uint64_t, 7> ChannelsOfColourType{1, 0, 3, 1, 2, 0, 4};

struct Pass {
    uint32_t left, top, across, down;
};
/// The seven passes of an interlaced picture: where each starts, and the step between its pixels.
constexpr std::array<Pass, 7> InterlacedPasses{
    {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};

uint64_t RowsSizeOf(const PngLayout& png) {
    const uint64_t channels = png.colourType < ChannelsOfColourType.size() ? ChannelsOfColourType[png.colourType] : 0;
    const auto rowsOf = [&](uint64_t width, uint64_t height) {
        // A pass with no pixels has no rows, and so no filter bytes either.
        return width == 0 ? 0 : height * (1 + (width * channels * png.depth + 7) / 8);
    };
    if (!png.interlaced)
        return rowsOf(png.width, png.height);
    uint64_t size = 0;
    for (const Pass& pass : InterlacedPasses) {
        const auto count = [](uint32_t side, uint32_t start, uint32_t step) {
            return side > start ? (uint64_t{side} - start + step - 1) / step : 0;
        };
        size += rowsOf(count(png.width, pass.left, pass.across), count(png.height, pass.top, pass.down));
    }
    return size;
}

/// An international text is compressed by a flag that follows its keyword; one cut short is counted as compressed.
bool IsPackedText(std::string_view data) {
    const size_t keywordEnd = data.find('\0');
    return keywordEnd == std::string_view::npos || keywordEnd + 1 >= data.size() || data[keywordEnd + 1] != '\0';
}

} // namespace

PngLayout PngLayout::Of(std::string_view bytes, uint64_t mostChunks) {
    constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
    constexpr size_t HeaderSize = 13, FrameSize = 12;
    PngLayout png;
    if (!bytes.starts_with(Signature))
        return png;
    bool pastData = false;
    for (size_t at = Signature.size(); at + 8 <= bytes.size();) {
        const uint32_t length = BigEndianAt(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - 8)
            break;
        const std::string_view data = bytes.substr(at + 8, length);
        const std::string_view whole = bytes.substr(at, std::min<size_t>(length + FrameSize, bytes.size() - at));
        at += whole.size();
        ++png.chunks;
        if (type == "IHDR" && length >= HeaderSize) {
            png.width = BigEndianAt(data, 0);
            png.height = BigEndianAt(data, 4);
            png.depth = static_cast<uint8_t>(data[8]);
            png.colourType = static_cast<uint8_t>(data[9]);
            png.interlaced = data[12] != 0;
            png.rowsSize = RowsSizeOf(png);
        } else if (type == "IDAT") {
            pastData = true;
            png.dataSize += length;
            if (png.chunks <= mostChunks)
                png.data.push_back(data);
        } else if (type == "zTXt" || type == "iCCP" || (type == "iTXt" && IsPackedText(data))) {
            ++png.packedChunks;
        } else if (type == "tRNS" && !pastData) {
            png.transparency = whole;
        } else if (type == "IEND") {
            break;
        }
    }
    return png;
}

} // namespace Fablekit
