#pragma once

#include "Platform/Assets/Assets.h"

#include <QImage>

#include <functional>
#include <vector>

/// Turns sprites into pixels at the size they are shown, and remembers the most recent few megabytes of them.
/// Pictures that are about to show can be decoded ahead, on frames with time to spare.
namespace Fablekit::SpriteDecoder {

/// Empty for a sprite that cannot be decoded.
QSize NativeSize(const Sprite& sprite);
/// Clear margins may be left out; the image's `offset` then tells where in `pixels` it lies. `ahead` when it is
/// decoded ahead of being shown.
QImage Decode(const Sprite& sprite, QSize pixels, bool ahead = false);
void ClearCache();

/// The pictures that are about to show, each at the size it will show at, the nearest first. The list replaces the
/// last one: what that held and this one leaves out is released.
void Expect(const std::vector<std::pair<Sprite, QSize>>& pictures);
/// Decodes the first expected picture that is not decoded yet, unless those decoded already take up their share of
/// memory. Answers what decoding it cost, in pixels: of the picture's file, or of the drawing as drawn; none when it
/// decoded nothing.
qint64 DecodeExpected();

/// Told of every picture that is decoded, and whether it was decoded ahead of being shown.
void SetListener(std::function<void(const Sprite& sprite, bool ahead)> listener);

} // namespace Fablekit::SpriteDecoder
