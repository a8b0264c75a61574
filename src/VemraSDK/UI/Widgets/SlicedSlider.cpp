/*
 * Turns a fraction, clamped to 0 to 1, into the width of a filler. Zero also switches the filler
 * off, since at its minimum width it could still be seen. The animated bar can jump to a value or
 * glide to it.
 */
#include "VemraSDK/UI/Widgets/SlicedSlider.h"

#include "Platform/Runtime/Binder.h"

#include <algorithm>

namespace Fablekit {
namespace {

constexpr float FillSeconds = 0.5f;

} // namespace

void SlicedSlider::Bind(Binder& view) { view.Field("filler", _filler); }

void SlicedSlider::SetFill(float percentage) {
    if (Clamp01(percentage) == 0)
        return DisabledFiller();
    _filler.SetActive(true);
    // With sizes 20 and 200, a fraction of 0.5 gives 110 here, but 100 in `WidthFor`.
    _filler.SetWidth(Lerp(MinSize(), MaxSize(), Clamp01(percentage)));
}

void SlicedSlider::DisabledFiller() {
    _filler.SetWidth(MinSize());
    _filler.SetActive(false);
}

void AnimatedSlicedSlider::SetFill(float percentage) {
    // A glide still running would go on to overwrite the width set here.
    Tweens::Kill(_filler);
    if (Clamp01(percentage) == 0)
        return DisabledFiller();
    _filler.SetActive(true);
    _filler.SetWidth(WidthFor(percentage));
}

Tween AnimatedSlicedSlider::UpdateFill(float percentage) {
    if (Clamp01(percentage) == 0)
        return Tweens::Width(_filler, MinSize(), 0).OnComplete([this] { DisabledFiller(); });
    _filler.SetActive(true);
    return Tweens::Width(_filler, WidthFor(percentage), FillSeconds);
}

float AnimatedSlicedSlider::WidthFor(float percentage) const {
    return std::max(MinSize(), MaxSize() * Clamp01(percentage));
}

} // namespace Fablekit
