#include "Platform/Quick/SpriteDecoder.h"

#include "Platform/Base/Event.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Strings.h"
#include "Platform/Quick/Conversions.h"
#include "Platform/Quick/DecodingWork.h"
#include "Platform/Quick/PngLayout.h"
#include "Platform/Quick/Stage.h"

#include <QBuffer>
#include <QCache>
#include <QImageReader>
#include <QPainter>
#include <QQuickItem>
#include <QSvgRenderer>

#include <optional>
#include <span>

namespace Fablekit::SpriteDecoder {
namespace {

/// The pictures' memory is counted in screenfuls of the window, so that a larger window holds as many pictures.
constexpr qsizetype CacheScreens = 5;
/// Enough for a background and two characters.
constexpr qsizetype ExpectedScreens = 12;

struct Expected {
    QString key;
    Sprite sprite;
    QSize pixels;
    /// Absent until it is decoded.
    std::optional<QImage> image;
};

QCache<QString, QImage> recent;
QHash<QString, QSize> nativeSizes;
std::vector<Expected> expected;
std::function<void(const Sprite&, bool)> listener;

QString KeyOf(const Sprite& sprite) { return ToQt(sprite.Store()->Id() + "/" + sprite.Entry()); }
QString KeyOf(const Sprite& sprite, QSize pixels) {
    return KeyOf(sprite) + QString("@%1x%2").arg(pixels.width()).arg(pixels.height());
}
bool IsDrawing(const Sprite& sprite) { return sprite.Entry().ends_with(".svg"); }

qsizetype ScreenBytes() {
    const QSize screen = (Stage::Root().size() * Stage::Density()).toSize();
    return qsizetype{screen.width()} * screen.height() * 4;
}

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
        : type(sprite.Entry().ends_with(".png") ? DecodingWork::FileType::Png : DecodingWork::FileType::Jpeg),
          bytes(BytesOf(sprite)), buffer(&bytes), reader(&buffer, type == DecodingWork::FileType::Png ? "png" : "jpg") {
        reader.setAutoDetectImageFormat(false);
    }

    DecodingWork::FileType type;
    QByteArray bytes;
    QBuffer buffer;
    QImageReader reader;
};

std::string_view ViewOf(const QByteArray& bytes) { return {bytes.constData(), static_cast<size_t>(bytes.size())}; }

/// A refused picture is a missing one from then on.
void Refuse(const Sprite& sprite, const std::string& refusal) {
    Log::Error("The picture " + sprite.Entry() + " cannot be decoded: it " + refusal);
    nativeSizes.insert(KeyOf(sprite), QSize(0, 0));
}

/// The picture's own size, unless the work of decoding it is refused, and why.
std::pair<QSize, std::string> Measure(const Sprite& sprite) {
    if (IsDrawing(sprite))
        return {QSvgRenderer(BytesOf(sprite)).defaultSize(), ""};
    Bitmap bitmap(sprite);
    // Before the reader sees the header, whose reading already inflates a PNG's texts.
    std::string refusal = DecodingWork::RefusalOf(ViewOf(bitmap.bytes), bitmap.type);
    return {refusal.empty() ? bitmap.reader.size() : QSize(), std::move(refusal)};
}

/// The decoder reads a 16-bit colour picture with a see-through colour as if it had two alpha channels. Without that
/// colour's chunk it reads the picture right, and the colour is cleared afterwards, compared at its full depth.
std::optional<QRgba64> TakeWideColourKey(QByteArray& bytes) {
    constexpr qsizetype KeyChunkSize = 12 + 3 * 2;
    const PngLayout png = PngLayout::Of(ViewOf(bytes), 0);
    if (png.colourType != PngLayout::Truecolour || png.depth != 16 || png.transparency.size() != KeyChunkSize)
        return std::nullopt;
    const auto sample = [&](size_t at) {
        return static_cast<quint16>(static_cast<uint8_t>(png.transparency[at]) << 8 |
                                    static_cast<uint8_t>(png.transparency[at + 1]));
    };
    const QRgba64 key = QRgba64::fromRgba64(sample(8), sample(10), sample(12), 0xFFFF);
    bytes.remove(png.transparency.data() - bytes.constData(), KeyChunkSize);
    return key;
}

void ClearColour(QImage& image, QRgba64 key) {
    image.convertTo(QImage::Format_RGBA64);
    const auto isKey = [key](QRgba64 pixel) {
        return pixel.red() == key.red() && pixel.green() == key.green() && pixel.blue() == key.blue();
    };
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<QRgba64*>(image.scanLine(y)), image.width());
        std::ranges::replace_if(row, isKey, QRgba64::fromRgba64(0, 0, 0, 0));
    }
}

/// The box around the pixels of a 32-bit image that are not wholly clear.
QRect InkedRect(const QImage& image) {
    const auto shows = [](QRgb pixel) { return qAlpha(pixel) > 0; };
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        const auto first = std::ranges::find_if(row, shows);
        if (first == row.end())
            continue;
        const auto end = std::find_if(row.rbegin(), row.rend(), shows).base();
        inked |= QRect(first - row.begin(), y, end - first, 1);
    }
    return inked;
}

/// A character's layer is mostly clear. Without its margins it is quicker to scale and to draw, and many more fit
/// into the cache.
QImage ScaleInkedPart(QImage image, QSize pixels) {
    image.convertTo(QImage::Format_ARGB32);
    const auto toPixels =
        QTransform::fromScale(qreal(pixels.width()) / image.width(), qreal(pixels.height()) / image.height());
    const QRect shown =
        toPixels.mapRect(QRectF(InkedRect(image))).toAlignedRect().adjusted(-1, -1, 1, 1) & QRect({}, pixels);
    QImage part = image.copy(toPixels.inverted().mapRect(QRectF(shown)).toAlignedRect() & image.rect());
    part.convertTo(QImage::Format_ARGB32_Premultiplied);
    part = part.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    part.setOffset(shown.topLeft());
    return part;
}

QImage RenderBitmap(const Sprite& sprite, QSize pixels) {
    Bitmap bitmap(sprite);
    // Only here, on the way to the pixels: measuring a picture, as a coming task's look-ahead does, costs no inflating.
    if (const std::string refusal = DecodingWork::PixelsRefusalOf(ViewOf(bitmap.bytes), bitmap.type);
        !refusal.empty()) {
        Refuse(sprite, refusal);
        return {};
    }
    const std::optional<QRgba64> key =
        bitmap.type == DecodingWork::FileType::Png ? TakeWideColourKey(bitmap.bytes) : std::nullopt;
    // A JPEG can be decoded straight to a fraction of its size.
    if (bitmap.reader.format() != "png")
        bitmap.reader.setScaledSize(pixels);
    QImage image = bitmap.reader.read();
    if (key && !image.isNull())
        ClearColour(image, *key);
    if (image.hasAlphaChannel())
        return ScaleInkedPart(std::move(image), pixels);
    image.convertTo(QImage::Format_RGB32);
    return image.isNull() ? image : image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Render(const Sprite& sprite, QSize pixels) {
    if (NativeSize(sprite).isEmpty())
        return {};
    if (!IsDrawing(sprite))
        return RenderBitmap(sprite, pixels);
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
        auto [size, refusal] = Measure(sprite);
        if (refusal.empty() && size.isEmpty())
            refusal = "has no size";
        else if (refusal.empty() && qint64{size.width()} * size.height() > DecodingWork::MostPixels)
            refusal = Format("has more than {0} pixels", DecodingWork::MostPixels);
        if (refusal.empty())
            nativeSizes.insert(key, size);
        else
            Refuse(sprite, refusal);
    }
    return nativeSizes.value(key);
}

QImage Decode(const Sprite& sprite, QSize pixels, bool ahead) {
    const QString key = KeyOf(sprite, pixels);
    recent.setMaxCost(CacheScreens * ScreenBytes());
    if (const QImage* known = recent.object(key))
        return *known;
    const auto made = std::ranges::find(expected, key, &Expected::key);
    const bool decoded = made != expected.end() && made->image;
    const QImage image = decoded ? *made->image : pixels.isEmpty() ? QImage() : Render(sprite, pixels);
    if (!decoded && !pixels.isEmpty())
        Invoke(listener, sprite, ahead);
    // An image shares its pixels with its copies, so one that was expected takes no more memory here.
    recent.insert(key, new QImage(image), std::max<qsizetype>(image.sizeInBytes(), 1));
    return image;
}

void ClearCache() {
    recent.clear();
    expected.clear();
}

void Expect(const std::vector<std::pair<Sprite, QSize>>& pictures) {
    std::vector<Expected> next;
    for (const auto& [sprite, pixels] : pictures) {
        const QString key = KeyOf(sprite, pixels);
        if (pixels.isEmpty() || std::ranges::find(next, key, &Expected::key) != next.end())
            continue;
        const auto known = std::ranges::find(expected, key, &Expected::key);
        next.push_back(known != expected.end() ? std::move(*known) : Expected{key, sprite, pixels, {}});
    }
    expected = std::move(next);
}

qint64 DecodeExpected() {
    const qsizetype most = ExpectedScreens * ScreenBytes();
    qsizetype bytes = 0;
    for (Expected& picture : expected) {
        if (!picture.image && bytes < most) {
            const QImage* known = recent.object(picture.key);
            picture.image = known ? *known : Render(picture.sprite, picture.pixels);
            if (!known) {
                Invoke(listener, picture.sprite, true);
                // A drawing costs the pixels that it is drawn in, a bitmap those of its file.
                const QSize file = NativeSize(picture.sprite);
                return std::max({qint64{file.width()} * file.height(),
                                 qint64{picture.pixels.width()} * picture.pixels.height(), qint64{1}});
            }
        }
        bytes += picture.image ? picture.image->sizeInBytes() : 0;
    }
    return 0;
}

void SetListener(std::function<void(const Sprite&, bool)> newListener) { listener = std::move(newListener); }

} // namespace Fablekit::SpriteDecoder
