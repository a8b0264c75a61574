#pragma once

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Tween.h"

namespace Fablekit {

/// The bar of the energy, quest and jackpot views: the fields "slider" and "sliderFiller" of their templates.
class SlotGauge {
public:
    void Bind(Binder& view);

    void Set(int current, int target) const;
    Tween SlideTo(int current, int target, float seconds) const;
    void ShowFill(bool shown) const { _sliderFiller.SetActive(shown); }

private:
    float ValueOf(int current, int target) const;

    Slider _slider;
    SceneObject _sliderFiller;
};

/// A counter's way of showing a gain: up to three pulses, each of which adds a step.
struct SlotPulses {
    static constexpr int MaxCount = 3;
    static constexpr float Seconds = 0.4f;

    SlotPulses(int oldValue, int currentValue);

    /// Swells the target and lets it shrink back, calling `onPeak` in between.
    static Sequence Pulse(const SceneObject& target, float scale, Action onPeak = {});

    /// 0 when nothing was gained.
    int Count;
    int Step;
};

} // namespace Fablekit
