#include "Platform/Quick/DecodingWork.h"

#include "Platform/Base/Strings.h"

#include <zlib.h>

#include <array>
#include <vector>

namespace Fablekit::DecodingWork {
namespace {

/// Each scan of a JPEG is one more pass over the pixels that it covers. An encoder's progressive pictures have ten
/// or so, and decoders that limit them allow a few dozen.
constexpr int MostScans = 32;
/// A PNG's compressed text or colour profile inflates to as much as 8 MB, and a decoder reads up to a thousand of
/// them before the pixels.
constexpr int MostPackedChunks = 8;
/// No deflate stream inflates to more than about 1,032 times its size.
constexpr uint64_t MostInflation = 1032;
/// What a PNG's pixel data may inflate to, in shares of what its rows need: the decoder inflates whatever follows
/// them, only to throw it away.
constexpr uint64_t MostDataShares = 2;

uint32_t BigEndianAt(std::string_view bytes, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t index = at; index < at + size; ++index)
        value = value << 8 | static_cast<uint8_t>(bytes[index]);
    return value;
}

/// Counts the scans up to the end of the image, walking the segments as a decoder does: a segment's length counts
/// its own two bytes, and a scan's coded data follows its segment, holding no 0xFF but before a zero or a restart.
int ScansOf(std::string_view bytes) {
    constexpr uint8_t MarkerStart = 0xFF, StartOfScan = 0xDA, EndOfImage = 0xD9;
    const auto isMarkerStart = [&](size_t at) { return static_cast<uint8_t>(bytes[at]) == MarkerStart; };
    int scans = 0;
    for (size_t at = 0; at + 1 < bytes.size();) {
        // Any run of 0xFF may come before a marker.
        if (!isMarkerStart(at) || isMarkerStart(at + 1)) {
            ++at;
            continue;
        }
        const auto marker = static_cast<uint8_t>(bytes[at + 1]);
        at += 2;
        if (marker == EndOfImage)
            break;
        // A zero stuffed into coded data, or a marker with no segment: a restart or the start of the image.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;
        scans += marker == StartOfScan;
        if (at + 2 > bytes.size())
            break;
        at += BigEndianAt(bytes, at, 2);
    }
    return scans;
}

struct PngLayout {
    /// Two sides of up to 32 bits each, whose product fits only unsigned.
    uint64_t pixels = 0;
    /// What the rows inflate to without interlacing, which adds no more than a few bytes a row.
    uint64_t rowsSize = 0;
    std::vector<std::string_view> data;
    uint64_t dataSize = 0;
    int packedChunks = 0;
};

/// The channels of a pixel for each colour type: grey, none, colour, palette, grey and alpha, none, colour and alpha.
constexpr std::array<uint64_t, 7> ChannelsOfColourType{1, 0, 3, 1, 2, 0, 4};

/// Walks the chunks, as far as the file holds them whole.
PngLayout LayoutOf(std::string_view bytes) {
    constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
    constexpr size_t HeaderSize = 13;
    PngLayout png;
    if (!bytes.starts_with(Signature))
        return png;
    for (size_t at = Signature.size(); at + 8 <= bytes.size();) {
        const uint32_t length = BigEndianAt(bytes, at, 4);
        const std::string_view type = bytes.substr(at + 4, 4);
        at += 8;
        if (length > bytes.size() - at)
            break;
        const std::string_view data = bytes.substr(at, length);
        at += length + 4;
        if (type == "IHDR" && length >= HeaderSize) {
            const uint64_t width = BigEndianAt(data, 0, 4), height = BigEndianAt(data, 4, 4);
            const auto depth = static_cast<uint8_t>(data[8]), colourType = static_cast<uint8_t>(data[9]);
            const uint64_t channels = colourType < ChannelsOfColourType.size() ? ChannelsOfColourType[colourType] : 0;
            png.pixels = width * height;
            png.rowsSize = height * (1 + (width * channels * depth + 7) / 8);
        } else if (type == "IDAT") {
            png.data.push_back(data);
            png.dataSize += length;
        } else if (type == "zTXt" || type == "iTXt" || type == "iCCP") {
            ++png.packedChunks;
        } else if (type == "IEND") {
            break;
        }
    }
    return png;
}

/// Whether the pieces of one zlib stream inflate to no more than `most` bytes; stops as soon as they pass it. A
/// stream that cannot be inflated is left to the decoder to refuse.
bool InflatesWithin(const std::vector<std::string_view>& pieces, uint64_t most) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return true;
    std::array<Bytef, 1 << 16> scratch;
    uint64_t inflated = 0;
    int result = Z_OK;
    for (auto piece = pieces.begin(); piece != pieces.end() && result == Z_OK && inflated <= most; ++piece) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece->data()));
        stream.avail_in = static_cast<uInt>(piece->size());
        while (stream.avail_in > 0 && result == Z_OK && inflated <= most) {
            stream.next_out = scratch.data();
            stream.avail_out = scratch.size();
            result = inflate(&stream, Z_NO_FLUSH);
            inflated += scratch.size() - stream.avail_out;
        }
    }
    inflateEnd(&stream);
    return inflated <= most;
}

std::string PngRefusalOf(const PngLayout& png) {
    if (png.packedChunks > MostPackedChunks)
        return Format("holds {0} compressed texts, more than {1}", png.packedChunks, MostPackedChunks);
    // Also what keeps the shares of its data from overflowing.
    if (png.pixels > static_cast<uint64_t>(MostPixels))
        return Format("has more than {0} pixels", MostPixels);
    return {};
}

} // namespace

std::string RefusalOf(std::string_view bytes, FileType type) {
    if (type == FileType::Png)
        return PngRefusalOf(LayoutOf(bytes));
    const int scans = ScansOf(bytes);
    return scans > MostScans ? Format("has {0} scans, more than {1}", scans, MostScans) : "";
}

std::string PixelsRefusalOf(std::string_view bytes, FileType type) {
    if (type != FileType::Png)
        return {};
    const PngLayout png = LayoutOf(bytes);
    if (std::string refusal = PngRefusalOf(png); !refusal.empty())
        return refusal;
    const uint64_t most = MostDataShares * png.rowsSize;
    // Data too small to inflate past its share needs no inflating here.
    if (png.dataSize * MostInflation > most && !InflatesWithin(png.data, most))
        return Format("inflates to more than {0} times what its pixels need", MostDataShares);
    return {};
}

} // namespace Fablekit::DecodingWork
