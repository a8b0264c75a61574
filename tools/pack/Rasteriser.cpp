/*
 * Draws an SVG file at its own default size and hands back JPEG or PNG bytes, rendering the same
 * source once. Draw looks a picture up by the MD5 of its source, first in memory, then in the
 * cache folder, and renders when both lack it. SaveCache belongs after the last Draw, since it
 * deletes the cached files that this run has not asked for.
 */
#include "Rasteriser.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <span>

namespace Fablekit::Pack {
namespace {

constexpr int MaxSide = 4096;
// The cache knows a picture by its source alone, so a file drawn at another quality stays in use
// until it is removed from the folder.
constexpr int JpegQuality = 92;
/// Qt reads this as a light compression, which is several times quicker than its default and a little larger.
constexpr int PngQuality = 70;

bool IsOpaque(const QImage& image) {
    // Reads the whole image as one run of 32-bit pixels, which holds for Render's ARGB32 format,
    // whose rows have no padding.
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

Rasteriser::Picture Render(const Path& file, const std::string& source) {
    QSvgRenderer svg(QByteArray::fromStdString(source));
    const QSize size = svg.defaultSize();
    if (!svg.isValid() || size.isEmpty())
        throw FileError(file, "this is not an SVG picture with a size");
    if (std::max(size.width(), size.height()) > MaxSide)
        throw FileError(file, "a picture's side is at most " + std::to_string(MaxSide) + " pixels");

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();

    // JPEG keeps no transparency, so a single pixel with an alpha below 255 makes the picture a
    // PNG.
    const bool opaque = IsOpaque(image);
    QBuffer encoded;
    if (!image.save(&encoded, opaque ? "JPEG" : "PNG", opaque ? JpegQuality : PngQuality))
        throw FileError(file, "the picture cannot be encoded");
    return {opaque ? ".jpg" : ".png", encoded.data().toStdString()};
}

} // namespace

const Rasteriser::Picture& Rasteriser::Draw(const Path& svg) {
    const std::string source = ReadFile(svg);
    const std::string hash = Md5(source);
    if (const auto known = _pictures.find(hash); known != _pictures.end())
        return known->second;
    for (const char* ending : {".jpg", ".png"})
        if (const Path cached = _cache / (hash + ending); exists(cached))
            return _pictures[hash] = {ending, ReadFile(cached)};
    return _pictures.emplace(hash, Render(svg, source)).first->second;
}

void Rasteriser::SaveCache() const {
    // The stem of "HASH.png" is a key of the map; that of a leftover "HASH.png.part" is
    // "HASH.png", which is none, so it goes too.
    for (const Path& cached : Children(_cache))
        if (!_pictures.contains(cached.stem()))
            std::filesystem::remove(cached);
    for (const auto& [hash, picture] : _pictures)
        if (const Path cached = _cache / (hash + picture.ending); !exists(cached))
            WriteFile(cached, picture.bytes);
}

} // namespace Fablekit::Pack
