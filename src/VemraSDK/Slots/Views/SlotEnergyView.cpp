/*
 * Shows energy in one of two modes that share the main text: a bar with numbers, or a countdown to
 * the player's next energy. RestoreEnergyView sets _restoreView, and FixedUpdate then rewrites the
 * text until the time is up. UpdateView clears the flag, so the countdown can't overwrite the
 * numbers. The earning animation begins and ends with UpdateView, which gives it exact values on
 * both sides.
 */
#include "VemraSDK/Slots/Views/SlotEnergyView.h"

#include "Platform/Base/Math.h"
#include "Platform/Runtime/Clock.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Slots/Views/SlotCountdown.h"

#include <algorithm>

namespace Fablekit {
namespace {

constexpr float PulseScale = 1.2f;

} // namespace

void SlotEnergyView::Bind(Binder& view) {
    _gauge.Bind(view);
    view.Field("baseEnergyText", _baseEnergyText);
    view.Field("additionalEnergyText", _additionalEnergyText);
}

void SlotEnergyView::UpdateView(int currentEnergyCount, int baseEnergy) {
    _restoreView = false;
    _gauge.Set(currentEnergyCount, baseEnergy);
    ShowBaseEnergy(std::min(currentEnergyCount, baseEnergy));
    if (currentEnergyCount > baseEnergy)
        ShowAdditionalEnergy(ClampToInt(int64_t{currentEnergyCount} - baseEnergy));
    else
        _additionalEnergyText.SetActive(false);
}

void SlotEnergyView::RestoreEnergyView() {
    _additionalEnergyText.SetActive(false);
    _gauge.Set(0, 0);
    _restoreView = true;
}

void SlotEnergyView::FixedUpdate() {
    if (!_restoreView || !PlayerManager::Instance()->HasPlayer())
        return;
    const TimeSpan left = PlayerManager::Instance()->Player()->NextEnergyUpdate - Clock::UtcNow();
    _baseEnergyText.SetText(SlotCountdownText(left));
    // The flag falls before the callback, so onTimerEnd runs once per countdown and may itself
    // call RestoreEnergyView to start the next.
    _restoreView = left > TimeSpan();
    if (!_restoreView)
        Invoke(onTimerEnd);
}

// Pulses raise the main number to a full bar first, then the extra counter. From 8 to 20 with a
// base of 15 there are 3 pulses of step 4, and (15 - 8) / 4 gives 1 base pulse. That one shows 15;
// the next two show extras of 19 - 15 = 4 and 20 - 15 = 5.
void SlotEnergyView::EnergyEarningAnimation(int oldEnergyCount, int currentEnergyCount, int baseEnergy,
                                            Action onAnimationEnd) {
    const SlotPulses pulses(oldEnergyCount, currentEnergyCount);
    // Without a gain Step is 0, and the division below relies on this early return.
    if (pulses.Count == 0)
        return Invoke(onAnimationEnd);
    UpdateView(oldEnergyCount, baseEnergy);
    _gauge.ShowFill(currentEnergyCount > 0);
    // A full bar is the server's number, which may lie far from the energy.
    const int basePulses =
        static_cast<int>(std::clamp<int64_t>((int64_t{baseEnergy} - oldEnergyCount) / pulses.Step, 0, pulses.Count));

    const Sequence sequence(Object());
    int value = oldEnergyCount;
    for (int pulse = 1; pulse <= basePulses; ++pulse) {
        value = pulse == pulses.Count ? currentEnergyCount : pulse == basePulses ? baseEnergy : value + pulses.Step;
        sequence.Append(SlotPulses::Pulse(_baseEnergyText, PulseScale, [this, value] { ShowBaseEnergy(value); }));
    }
    // Inserted at 0 so that the bar slides beside the base pulses and for as long as they last. A
    // bar that was already full has nowhere to slide.
    if (oldEnergyCount < baseEnergy)
        sequence.Insert(
            0, _gauge.SlideTo(currentEnergyCount, baseEnergy, static_cast<float>(basePulses) * SlotPulses::Seconds));
    if (basePulses < pulses.Count && oldEnergyCount <= baseEnergy)
        sequence.AppendCallback([this, baseEnergy] {
            ShowBaseEnergy(baseEnergy);
            ShowAdditionalEnergy(0);
        });
    for (int pulse = basePulses + 1; pulse <= pulses.Count; ++pulse) {
        value = pulse == pulses.Count ? currentEnergyCount : value + pulses.Step;
        sequence.Append(SlotPulses::Pulse(
            _additionalEnergyText, PulseScale,
            [this, extra = ClampToInt(int64_t{value} - baseEnergy)] { ShowAdditionalEnergy(extra); }));
    }
    sequence.OnComplete([=, this] {
        // The remainder of the steps may have carried the main number past a full bar.
        UpdateView(currentEnergyCount, baseEnergy);
        Invoke(onAnimationEnd);
    });
}

void SlotEnergyView::ShowBaseEnergy(int energy) const { _baseEnergyText.SetText(std::to_string(energy)); }

void SlotEnergyView::ShowAdditionalEnergy(int energy) const {
    _additionalEnergyText.SetActive(true);
    _additionalEnergyText.SetText(Format(UiText("slot_additional_energy"), energy));
}

} // namespace Fablekit
