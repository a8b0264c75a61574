/*
 * Reads HTML colours through Qt's parser, after putting their digits in Qt's order, and rounds
 * doubles to integers.
 */
#include "Platform/Base/Math.h"

#include "Platform/Quick/Conversions.h"

#include <cmath>

namespace Fablekit {

std::optional<Color> Color::ParseHtml(const std::string& text) {
    QString name = ToQt(text);
    // Doubles each digit, so that "#1234" becomes "#11223344" and then, with the alpha moved,
    // "#44112233".
    if (name.startsWith('#') && name.size() == 5)
        name = QString("#%1%1%2%2%3%3%4%4").arg(name[1], name[2], name[3], name[4]);
    // HTML puts the alpha last, Qt puts it first.
    if (name.startsWith('#') && name.size() == 9)
        name = "#" + name.right(2) + name.mid(1, 6);
    const QColor color = QColor::fromString(name);
    return color.isValid() ? std::optional(FromQt(color)) : std::nullopt;
}

int RoundToInt(double value) { return static_cast<int>(std::lrint(value)); }

} // namespace Fablekit
