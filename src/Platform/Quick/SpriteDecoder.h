#pragma once

#include "Platform/Assets/Assets.h"

#include <QImage>

/// Turns sprites into pixels at the size they are shown, and remembers the most recent few megabytes of them.
namespace Fablekit::SpriteDecoder {

/// Empty for a sprite that cannot be decoded.
QSize NativeSize(const Sprite& sprite);
/// Clear margins may be left out; the image's `offset` then tells where in `pixels` it lies.
QImage Decode(const Sprite& sprite, QSize pixels);
void ClearCache();

} // namespace Fablekit::SpriteDecoder
