/*
 * Switches the button between two faces, the energy on offer and a countdown, and keeps at most
 * one countdown running.
 */
#include "VemraSDK/Slots/Views/SlotEnergyButton.h"

#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Binder.h"
#include "Platform/Runtime/Clock.h"
#include "VemraSDK/Slots/Views/SlotCountdown.h"

namespace Fablekit {

void SlotEnergyButton::Bind(Binder& view) {
    view.Field("activeButtonView", _activeButtonView);
    view.Field("disabledButtonView", _disabledButtonView);
    view.Field("adsCooldownText", _adsCooldownText);
    view.Field("adsEnergyText", _adsEnergyText);
}

void SlotEnergyButton::SetActive(int energyCount) {
    ShowFace(true);
    _adsEnergyText.SetText(Format("+{0}", energyCount));
}

void SlotEnergyButton::SetDisabled(DateTime timerEndTime, Action onTimerEnd) {
    ShowFace(false);
    StartCoroutine(CountDown(timerEndTime, std::move(onTimerEnd)));
}

void SlotEnergyButton::ShowFace(bool active) {
    // Ends an earlier countdown, which would otherwise go on writing its text and call its
    // onTimerEnd later.
    StopAllCoroutines();
    _activeButtonView.SetActive(active);
    _disabledButtonView.SetActive(!active);
}

Routine SlotEnergyButton::CountDown(DateTime timerEndTime, Action onTimerEnd) {
    while (true) {
        const TimeSpan left = timerEndTime - Clock::UtcNow();
        _adsCooldownText.SetText(SlotCountdownText(left));
        // The text is written before this test, so the countdown ends on 00:00:00. With 0.4 s left
        // the loop still waits a full second, and onTimerEnd comes about 0.6 s after the end time.
        if (left < TimeSpan())
            break;
        co_await Seconds(1);
    }
    Invoke(onTimerEnd);
}

} // namespace Fablekit
