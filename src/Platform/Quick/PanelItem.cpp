#include "Platform/Quick/PanelItem.h"

#include "Platform/Quick/Stage.h"

#include <QCache>
#include <QPainter>

namespace Fablekit {
namespace {

constexpr int ShadowRings = 6;
const QColor ShadowRing(12, 2, 20, 14);
/// Pictures of panels that no panel shows any more are kept up to this many screenfuls.
constexpr int KeptScreens = 2;

/// Panels of one look and size, as the backgrounds of the full-screen windows and the cards of a list, share one
/// picture, and one that comes back finds its picture painted.
QCache<QString, QImage> painted;

void DrawBox(QPainter& painter, const QRectF& box, qreal radius, qreal grow) {
    const qreal corner = std::max(0.0, radius + grow);
    painter.drawRoundedRect(box.adjusted(-grow, -grow, grow, grow), corner, corner);
}

} // namespace

bool PanelItem::IsOpaque() const {
    return _drawn && _color.alpha() == 255 && (!_endColor.isValid() || _endColor.alpha() == 255);
}

QString PanelItem::LookKey(QSize pixels) const {
    const auto colour = [](const QColor& colour) { return colour.isValid() ? QString::number(colour.rgba()) : "-"; };
    return QStringList{QString::number(width()),
                       QString::number(height()),
                       QString::number(pixels.width()),
                       QString::number(pixels.height()),
                       colour(_color),
                       colour(_endColor),
                       colour(_borderColor),
                       QString::number(_radius),
                       QString::number(_borderWidth),
                       QString::number(_shadow),
                       QString::number(_horizontal)}
        .join(' ');
}

QImage PanelItem::Paint(QSize pixels) {
    const QString key = LookKey(pixels);
    if (const QImage* known = painted.object(key))
        return *known;
    QImage image = PaintLook(pixels);
    const QSize screen = (Stage::Root().size() * Stage::Density()).toSize();
    painted.setMaxCost(KeptScreens * screen.width() * screen.height());
    painted.insert(key, new QImage(image), image.width() * image.height());
    return image;
}

QImage PanelItem::PaintLook(QSize pixels) const {
    // A plain box of a gradient, as a window's background, has one colour along each line across the gradient: a
    // strip of it is painted, and the box is filled with copies of that strip.
    const bool plainGradient = _radius <= 0 && _borderWidth <= 0 && _shadow <= 0 && _endColor.isValid();
    if (plainGradient && (_horizontal ? pixels.height() : pixels.width()) > 1) {
        const QImage strip = PaintLook(_horizontal ? QSize(pixels.width(), 1) : QSize(1, pixels.height()));
        QImage image(pixels, strip.format());
        for (int y = 0; y < pixels.height(); ++y) {
            auto* const row = reinterpret_cast<QRgb*>(image.scanLine(y));
            if (_horizontal)
                std::copy_n(reinterpret_cast<const QRgb*>(strip.constScanLine(0)), pixels.width(), row);
            else
                std::fill_n(row, pixels.width(), reinterpret_cast<const QRgb*>(strip.constScanLine(y))[0]);
        }
        return image;
    }
    QImage image = Blank(pixels);
    const QRectF box = boundingRect();
    const QRectF painted = PaintedRect();
    const qreal radius = std::min({_radius, box.width() / 2, box.height() / 2});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels.width() / painted.width(), pixels.height() / painted.height());
    painter.translate(-painted.topLeft());
    painter.setPen(Qt::NoPen);

    painter.setBrush(ShadowRing);
    for (int ring = 0; _shadow > 0 && ring < ShadowRings; ++ring)
        DrawBox(painter, box.translated(0, _shadow / 2), radius, _shadow * ring / ShadowRings);

    QLinearGradient gradient(box.topLeft(), _horizontal ? box.topRight() : box.bottomLeft());
    gradient.setStops({{0, _color}, {1, _endColor}});
    painter.setBrush(_endColor.isValid() ? QBrush(gradient) : QBrush(_color));
    DrawBox(painter, box, radius, 0);

    if (_borderWidth > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(_borderColor, _borderWidth));
        DrawBox(painter, box, radius, -_borderWidth / 2);
    }
    painter.end();
    if (IsOpaque() && radius <= 0 && _shadow <= 0)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

} // namespace Fablekit
