#pragma once

#include "Platform/Quick/RasterItem.h"

namespace Fablekit {

/// `Panel`: a filled box with smooth round corners, a gradient, a border and a soft shadow, all optional.
class PanelItem : public Fablekit::RasterItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Panel)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY lookChanged)
    /// When set, the fill runs from `color` at the top (or left, if `horizontal`) to this.
    Q_PROPERTY(QColor endColor MEMBER _endColor NOTIFY lookChanged)
    Q_PROPERTY(bool horizontal MEMBER _horizontal NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER _borderColor NOTIFY lookChanged)
    Q_PROPERTY(qreal borderWidth MEMBER _borderWidth NOTIFY lookChanged)
    /// How far the shadow reaches.
    Q_PROPERTY(qreal shadow MEMBER _shadow NOTIFY lookChanged)

public:
    bool IsOpaque() const override;

protected:
    QRectF PaintedRect() const override { return boundingRect().adjusted(-_shadow, -_shadow, _shadow, 1.5 * _shadow); }
    QImage Paint(QSize pixels) override;
    bool IsPlainFill() const override {
        return _radius <= 0 && _borderWidth <= 0 && _shadow <= 0 && !_endColor.isValid();
    }

private:
    QString LookKey(QSize pixels) const;
    QImage PaintLook(QSize pixels) const;

    qreal _radius = 0;
    QColor _endColor;
    bool _horizontal = false;
    QColor _borderColor = Qt::white;
    qreal _borderWidth = 0;
    qreal _shadow = 0;
};

} // namespace Fablekit
