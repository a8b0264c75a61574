#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Tells a picture file whose decoding would cost far more than its pixels, or more than a frame can spare. A small
/// file can have a JPEG decoder pass over all its pixels thousands of times, or a PNG decoder inflate gigabytes that
/// it then throws away or walk millions of empty chunks. The packer refuses by the same rules.
namespace Fablekit::DecodingWork {

/// A small file may also claim a size whose decoding would take all the memory there is.
constexpr int64_t MostPixels = 32 << 20;

enum class FileType { Png, Jpeg };

/// Why these bytes are not worth measuring or decoding; empty when they are. Inflates nothing, and is safe to run
/// before a decoder reads the file's header, which for a PNG already inflates its texts.
std::string RefusalOf(std::string_view bytes, FileType type);

/// Why the pixels of these bytes, whose header passed, are not worth decoding; empty when they are. For a PNG this
/// inflates up to twice its rows, which costs as much as decoding it, so it runs only when the pixels are wanted.
std::string PixelsRefusalOf(std::string_view bytes, FileType type);

} // namespace Fablekit::DecodingWork
