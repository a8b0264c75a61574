#include "Platform/Quick/SpriteDecoder.h"

#include "Platform/Base/Log.h"
#include "Platform/Quick/Conversions.h"

#include <QBuffer>
#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace Fablekit::SpriteDecoder {
namespace {

constexpr qsizetype CacheBytes = 10 << 20;

QCache<QString, QImage> recent(CacheBytes);
QHash<QString, QSize> nativeSizes;

QString KeyOf(const Sprite& sprite) { return ToQt(sprite.Store()->Id() + "/" + sprite.Entry()); }
bool IsDrawing(const Sprite& sprite) { return sprite.Entry().ends_with(".svg"); }

QByteArray BytesOf(const Sprite& sprite) {
    try {
        return QByteArray::fromStdString(sprite.Bytes());
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return {};
    }
}

/// Reads only the format that the ending names, so that content cannot choose a decoder.
struct Bitmap {
    explicit Bitmap(const Sprite& sprite)
        : bytes(BytesOf(sprite)), buffer(&bytes), reader(&buffer, sprite.Entry().ends_with(".png") ? "png" : "jpg") {
        reader.setAutoDetectImageFormat(false);
    }

    QByteArray bytes;
    QBuffer buffer;
    QImageReader reader;
};

QImage Render(const Sprite& sprite, QSize pixels) {
    if (!IsDrawing(sprite)) {
        QImage image = Bitmap(sprite).reader.read();
        if (image.isNull())
            return {};
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(BytesOf(sprite)).render(&painter);
    return image;
}

} // namespace

QSize NativeSize(const Sprite& sprite) {
    const QString key = KeyOf(sprite);
    if (!nativeSizes.contains(key)) {
        const QSize size =
            IsDrawing(sprite) ? QSvgRenderer(BytesOf(sprite)).defaultSize() : Bitmap(sprite).reader.size();
        if (size.isEmpty())
            Log::Error("The picture " + sprite.Entry() + " cannot be decoded");
        nativeSizes.insert(key, size.expandedTo({0, 0}));
    }
    return nativeSizes.value(key);
}

QImage Decode(const Sprite& sprite, QSize pixels) {
    const QString key = KeyOf(sprite) + QString("@%1x%2").arg(pixels.width()).arg(pixels.height());
    if (const QImage* known = recent.object(key))
        return *known;
    const QImage image = pixels.isEmpty() ? QImage() : Render(sprite, pixels);
    recent.insert(key, new QImage(image), std::max<qsizetype>(image.sizeInBytes(), 1));
    return image;
}

void ClearCache() { recent.clear(); }

} // namespace Fablekit::SpriteDecoder
