#pragma once

#include "Platform/Assets/Assets.h"
#include "Platform/Quick/RasterItem.h"

namespace Fablekit {

/// `Picture`: a sprite, given by the code or named by `source`. `color` multiplies it, so white icons take any colour.
class PictureItem : public Fablekit::RasterItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Picture)
    /// A built-in resource ("icons/crystal"), or a sprite of `atlas`.
    Q_PROPERTY(QString source MEMBER _source NOTIFY sourceChanged)
    /// Bound late, when it is not built in.
    Q_PROPERTY(QString atlas MEMBER _atlas NOTIFY sourceChanged)
    Q_PROPERTY(Fill fill MEMBER _fill NOTIFY lookChanged)
    /// Where a fitted picture sits, or which part a cropped one keeps: 0 the top or left, 1 the bottom or right.
    Q_PROPERTY(qreal alignX MEMBER _alignX NOTIFY lookChanged)
    Q_PROPERTY(qreal alignY MEMBER _alignY NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY lookChanged)
    Q_PROPERTY(bool grey MEMBER _grey NOTIFY lookChanged)
    /// Blurred beyond recognition.
    Q_PROPERTY(bool blurred MEMBER _blurred NOTIFY lookChanged)
    Q_PROPERTY(bool hasSprite READ HasSprite NOTIFY lookChanged)

public:
    enum Fill { Fit, Crop, Stretch };
    Q_ENUM(Fill)

    PictureItem();

    const Sprite& CurrentSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite);
    /// The size at which the sprite would be decoded, were it shown here now; empty when nothing would show.
    QSize DecodingSize(const Sprite& sprite) const;
    bool IsOpaque() const override { return _drawn && _fill != Fit && _sprite.Entry().ends_with(".jpg"); }

signals:
    void sourceChanged();

protected:
    void componentComplete() override;
    QRectF PaintedRect() const override;
    QImage Paint(QSize pixels) override;

private:
    bool HasSprite() const { return static_cast<bool>(_sprite); }
    void LoadSource();
    QRectF PaintedRect(QSize nativeSize) const;
    /// The whole picture of which the painted part is cut, when it is cropped.
    QSize WholeSize(QSize nativeSize, QSize pixels) const;
    QImage Decoded(QSize pixels) const;

    Sprite _sprite;
    QSize _nativeSize;
    QString _source;
    QString _atlas;
    Fill _fill = Fit;
    qreal _alignX = 0.5;
    qreal _alignY = 0.5;
    qreal _radius = 0;
    bool _grey = false;
    bool _blurred = false;
};

} // namespace Fablekit
