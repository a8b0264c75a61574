#include "Platform/Quick/DecodingWork.h"

#include "Platform/Base/Strings.h"
#include "Platform/Quick/PngLayout.h"

#include <zlib.h>

#include <array>
#include <vector>

namespace Fablekit::DecodingWork {
namespace {

/// Each scan of a JPEG is one more pass over the pixels that it covers. An encoder's progressive pictures have ten
/// or so, and decoders that limit them allow a few dozen.
constexpr int MostScans = 32;
/// A decoder keeps each comment and each segment of metadata in a list that it walks to its end for each new one, so
/// that many thousands of them take seconds. A picture has a few dozen segments, and some more for a colour profile.
constexpr int MostSegments = 1 << 10;
/// What all the scans of a JPEG may cover together: a progressive background of ten scans takes a third of it, a
/// plain picture of the most pixels half of it, and its decoding a few tenths of a second at worst.
constexpr uint64_t MostScannedPixels = 64 << 20;
/// A PNG's compressed text or colour profile inflates to as much as 8 MB, and a decoder reads up to a thousand of
/// them before the pixels.
constexpr int MostPackedChunks = 8;
/// Each chunk costs the decoder some microseconds, even an empty one. Encoders write the pixel data in chunks of
/// 8 KB or more, so that the largest picture a bundle may hold needs some 16,000 of them.
constexpr uint64_t MostChunks = 1 << 16;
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

struct JpegLayout {
    int scans = 0;
    int segments = 0;
    /// Of the first frame, which is the only one a decoder reads.
    uint64_t pixels = 0;
};

/// A frame's header, of any coding: every marker from 0xC0 to 0xCF but a table's and a reserved one.
bool IsStartOfFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// Counts the scans up to the end of the image, walking the segments as a decoder does: a segment's length counts
/// its own two bytes, and a scan's coded data follows its segment, holding no 0xFF but before a zero or a restart.
JpegLayout JpegLayoutOf(std::string_view bytes) {
    constexpr uint8_t MarkerStart = 0xFF, StartOfScan = 0xDA, EndOfImage = 0xD9;
    constexpr size_t FrameHeaderSize = 7;
    const auto isMarkerStart = [&](size_t at) { return static_cast<uint8_t>(bytes[at]) == MarkerStart; };
    JpegLayout jpeg;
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
        ++jpeg.segments;
        jpeg.scans += marker == StartOfScan;
        if (IsStartOfFrame(marker) && jpeg.pixels == 0 && at + FrameHeaderSize <= bytes.size())
            jpeg.pixels = uint64_t{BigEndianAt(bytes, at + 3, 2)} * BigEndianAt(bytes, at + 5, 2);
        if (at + 2 > bytes.size())
            break;
        at += BigEndianAt(bytes, at, 2);
    }
    return jpeg;
}

std::string JpegRefusalOf(const JpegLayout& jpeg) {
    if (jpeg.pixels > static_cast<uint64_t>(MostPixels))
        return Format("has more than {0} pixels", MostPixels);
    if (jpeg.scans > MostScans)
        return Format("has {0} scans, more than {1}", jpeg.scans, MostScans);
    if (jpeg.segments > MostSegments)
        return Format("has {0} segments, more than {1}", jpeg.segments, MostSegments);
    if (jpeg.scans * jpeg.pixels > MostScannedPixels)
        return Format("has {0} scans of {1} pixels, more than {2} pixels in all its scans", jpeg.scans, jpeg.pixels,
                      MostScannedPixels);
    return {};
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
    if (png.chunks > MostChunks)
        return Format("has {0} chunks, more than {1}", png.chunks, MostChunks);
    if (png.packedChunks > MostPackedChunks)
        return Format("holds {0} compressed texts, more than {1}", png.packedChunks, MostPackedChunks);
    // Also what keeps the shares of its data from overflowing.
    if (png.Pixels() > static_cast<uint64_t>(MostPixels))
        return Format("has more than {0} pixels", MostPixels);
    return {};
}

} // namespace

std::string RefusalOf(std::string_view bytes, FileType type) {
    return type == FileType::Png ? PngRefusalOf(PngLayout::Of(bytes, MostChunks)) : JpegRefusalOf(JpegLayoutOf(bytes));
}

std::string PixelsRefusalOf(std::string_view bytes, FileType type) {
    if (type != FileType::Png)
        return {};
    const PngLayout png = PngLayout::Of(bytes, MostChunks);
    if (std::string refusal = PngRefusalOf(png); !refusal.empty())
        return refusal;
    const uint64_t most = MostDataShares * png.rowsSize;
    // Data too small to inflate past its share needs no inflating here.
    if (png.dataSize * MostInflation > most && !InflatesWithin(png.data, most))
        return Format("inflates to more than {0} times what its pixels need", MostDataShares);
    return {};
}

} // namespace Fablekit::DecodingWork
