/*
 * Turns a sprite into the picture that a raster item shows: found by name, fitted, cropped or
 * stretched, then blurred, recoloured and rounded as asked. A change of source leads through
 * LoadSource to SetSprite, whose lookChanged makes the base class drop its old picture and paint
 * anew. The sizing methods take the native size as an argument, so DecodingSize can answer for a
 * sprite not yet set.
 */
#include "Platform/Quick/PictureItem.h"

#include "Platform/Base/Log.h"
#include "Platform/Quick/SpriteDecoder.h"
#include "Platform/Quick/Stage.h"

#include <QPainter>
#include <QPointer>

namespace Fablekit {
namespace {

constexpr QSize BlurSize(10, 14);

// Multiplies in premultiplied form, alpha included: a red tint of alpha 128 has the factors 128,
// 0, 0 and 128, so opaque white becomes exactly that. A null image has no pixels to visit and
// stays null.
void Recolour(QImage& image, const QColor& tint, bool grey) {
    const auto times = [](int value, int factor) { return value * factor / 255; };
    const QRgb factors = qPremultiply(tint.rgba());
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    auto* const pixels = reinterpret_cast<QRgb*>(image.bits());
    std::for_each_n(pixels, image.width() * image.height(), [&](QRgb& pixel) {
        const QRgb from = grey ? qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel)) : pixel;
        pixel = qRgba(times(qRed(from), qRed(factors)), times(qGreen(from), qGreen(factors)),
                      times(qBlue(from), qBlue(factors)), times(qAlpha(from), qAlpha(factors)));
    });
}

/// A part of the whole picture, of which `image` may lack the clear margins.
QImage Part(const QImage& image, const QRect& part) {
    // The offset tells where a trimmed image sits in the whole, so the part moves back by it;
    // copy() fills what lies outside the image with clear pixels.
    QImage copy = image.copy(part.translated(-image.offset()));
    copy.setOffset({});
    return copy;
}

} // namespace

PictureItem::PictureItem() { connect(this, &PictureItem::sourceChanged, this, &PictureItem::LoadSource); }

void PictureItem::SetSprite(const Sprite& sprite) {
    if (std::exchange(_sprite, sprite) == sprite)
        return;
    _nativeSize = sprite ? SpriteDecoder::NativeSize(sprite) : QSize(0, 0);
    setImplicitSize(_nativeSize.width(), _nativeSize.height());
    emit lookChanged();
}

void PictureItem::componentComplete() {
    RasterItem::componentComplete();
    LoadSource();
}

void PictureItem::LoadSource() {
    // QML sets source and atlas one after the other, so nothing loads until both are in place.
    if (!isComponentComplete())
        return;
    const std::string name = _source.toStdString();
    if (!_atlas.isEmpty()) {
        Log::CatchFaults([&] {
            // The answer may come after the item is gone, so the callback holds a guarded pointer
            // and its own copy of the name.
            SpriteAtlas::Request(_atlas.toStdString(), [self = QPointer(this), name](const SpriteAtlas& atlas) {
                if (self)
                    self->SetSprite(atlas ? atlas.GetSprite(name) : Sprite());
            });
        });
        return;
    }
    SetSprite(BuiltInResources::Load<Sprite>(name));
    if (!_sprite && !name.empty())
        Log::Write(Log::Level::Fault, State().Describe() + ": there is no built-in picture " + name);
}

QRectF PictureItem::PaintedRect() const { return PaintedRect(_nativeSize); }

QRectF PictureItem::PaintedRect(QSize nativeSize) const {
    if (nativeSize.isEmpty())
        return {};
    const QSizeF shown = _fill == Fit ? QSizeF(nativeSize).scaled(size(), Qt::KeepAspectRatio) : size();
    return {QPointF((width() - shown.width()) * _alignX, (height() - shown.height()) * _alignY), shown};
}

QSize PictureItem::WholeSize(QSize nativeSize, QSize pixels) const {
    // A sliver of a picture is squeezed, as covering the box in its own shape would take gigabytes.
    const QSize covering = nativeSize.scaled(pixels, Qt::KeepAspectRatioByExpanding);
    return _fill == Crop ? covering.boundedTo(LargestPicture).expandedTo(pixels) : pixels;
}

QSize PictureItem::DecodingSize(const Sprite& sprite) const {
    const QSize nativeSize = sprite ? SpriteDecoder::NativeSize(sprite) : QSize();
    const QSize pixels = PixelsOf(PaintedRect(nativeSize));
    if (!_drawn || pixels.isEmpty())
        return {};
    return _blurred ? BlurSize : WholeSize(nativeSize, pixels);
}

QImage PictureItem::Decoded(QSize pixels) const {
    const QSize whole = WholeSize(_nativeSize, pixels);
    QImage image = SpriteDecoder::Decode(_sprite, _blurred ? BlurSize : whole, IsPaintingAhead());
    if (image.isNull())
        return image;
    // The clear margins are restored before stretching, or a trimmed image would be drawn too
    // large.
    if (_blurred)
        image = Part(image, {{}, BlurSize}).scaled(whole, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A 200 by 100 sprite cropped to 100 by 100 has a whole of 200 by 100, so 100 columns are
    // spare, and an alignX of 0.5 cuts from column 50.
    const QSize spare = whole - pixels;
    if (spare.isNull())
        return image;
    return Part(image, {QPoint(qRound(spare.width() * _alignX), qRound(spare.height() * _alignY)), pixels});
}

QImage PictureItem::Paint(QSize pixels) {
    QImage image = Decoded(pixels);
    if (_grey || _color != Qt::white)
        Recolour(image, _color, _grey);
    if (_radius <= 0 || image.isNull())
        return image;
    QImage rounded = Blank(pixels);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A texture brush starts at the corner and repeats, so a trimmed image first gets its full
    // size back.
    painter.setBrush(Part(image, {{}, pixels}));
    painter.drawRoundedRect(rounded.rect(), _radius * Stage::Density(), _radius * Stage::Density());
    return rounded;
}

} // namespace Fablekit
