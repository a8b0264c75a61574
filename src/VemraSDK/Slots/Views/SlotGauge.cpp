/*
 * Turns a count and its target into a slider position, set at once or reached by a tween, and
 * splits a counter's gain into pulses.
 */
#include "VemraSDK/Slots/Views/SlotGauge.h"

#include <algorithm>

namespace Fablekit {

void SlotGauge::Bind(Binder& view) {
    view.Field("slider", _slider);
    view.Field("sliderFiller", _sliderFiller);
}

void SlotGauge::Set(int current, int target) const {
    ShowFill(current > 0);
    _slider.SetValue(ValueOf(current, target));
}

Tween SlotGauge::SlideTo(int current, int target, float seconds) const {
    return Tweens::Value(_slider, _slider.Value(), ValueOf(current, target), seconds,
                         [slider = _slider](float value) { slider.SetValue(value); });
}

// 5 of 20 gives 0.25; 25 of 20 is capped at the slider's maximum. A positive count with a target
// of 0 or less fills the bar and avoids a division by zero.
float SlotGauge::ValueOf(int current, int target) const {
    if (current <= 0)
        return 0;
    if (target <= 0)
        return _slider.MaxValue();
    return std::min(_slider.MaxValue(), static_cast<float>(current) / static_cast<float>(target));
}

// Step needs Count, which is declared and so initialised first. From 10 to 20 gives 3 pulses of 3;
// the remainder of 1 is left for the caller's last pulse.
SlotPulses::SlotPulses(int oldValue, int currentValue)
    : Count(std::clamp(currentValue - oldValue, 0, MaxCount)), Step(Count > 0 ? (currentValue - oldValue) / Count : 0) {
}

Sequence SlotPulses::Pulse(const SceneObject& target, float scale, Action onPeak) {
    return Sequence(target)
        .Append(Tweens::Scale(target, scale, Seconds / 2).OnComplete(std::move(onPeak)))
        .Append(Tweens::Scale(target, 1, Seconds / 2));
}

} // namespace Fablekit
