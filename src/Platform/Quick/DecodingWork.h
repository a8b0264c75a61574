#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Tells a picture file whose decoding would cost far more than its pixels. A small file can have a JPEG decoder pass
/// over all its pixels thousands of times, or a PNG decoder inflate gigabytes that it then throws away.
namespace Fablekit::DecodingWork {

/// A small file may also claim a size whose decoding would take all the memory there is.
constexpr int64_t MostPixels = 32 << 20;

enum class FileType { Png, Jpeg };

/// Why these bytes are not worth decoding; empty when they are. Reads no pixels, and is safe to run before a decoder
/// reads the file's header, which for a PNG already inflates its texts.
std::string RefusalOf(std::string_view bytes, FileType type);

} // namespace Fablekit::DecodingWork
