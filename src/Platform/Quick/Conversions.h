/*
 * Converts text, colours and sizes between the app's types and Qt's.
 */
#pragma once

#include "Platform/Base/Math.h"

#include <QColor>
#include <QSizeF>
#include <QString>

namespace Fablekit {

inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }

inline QColor ToQt(Color color) {
    // Channels are clamped because an easing that overshoots can push them out of range, for
    // example 1.1 becoming 1.
    return QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a));
}

inline Color FromQt(const QColor& color) { return {color.redF(), color.greenF(), color.blueF(), color.alphaF()}; }

inline Vector2 FromQt(QSizeF size) { return {static_cast<float>(size.width()), static_cast<float>(size.height())}; }

} // namespace Fablekit
