/*
 * Turns finger events and the fixed-step clock into click, long-press and release events. A press
 * starts the timing, FixedUpdate makes a held press long, and ReleaseButton, called on a finger
 * lift or by the owner, ends either kind.
 */
#include "VemraSDK/Slots/Views/ButtonLongPress.h"

#include "Platform/Runtime/Binder.h"
#include "Platform/Runtime/Clock.h"

namespace Fablekit {
namespace {

constexpr auto PressTrigger = "press";
constexpr auto LongPressTrigger = "long_press";
constexpr auto ReleaseTrigger = "release";

} // namespace

void ButtonLongPress::Bind(Binder& view) {
    view.Field("pressedTimeToActivate", _pressedTimeToActivate);
    view.Field("buttonAnimator", _buttonAnimator);
    view.Action("GUIAction_ButtonPressed", [this] { GUIAction_ButtonPressed(); });
    view.Action("GUIAction_ButtonReleased", [this] { GUIAction_ButtonReleased(); });
    view.Action<std::string>("PlayAnimation", [this](const std::string& trigger) { PlayAnimation(trigger); });
}

void ButtonLongPress::GUIAction_ButtonPressed() {
    // A refused press is remembered, so that its release ends a running long press but plays no
    // release animation when the button was merely locked.
    if (!_isPressAvailable || _longPressActive) {
        _clickedAfterLock = true;
        return;
    }
    ResetTriggers();
    _isPressed = true;
    _pressedTime = 0;
    PlayAnimation(PressTrigger);
    onButtonClick();
}

void ButtonLongPress::FixedUpdate() {
    if (!_isPressed || _longPressActive)
        return;
    _pressedTime += Clock::FixedDeltaTime;
    // The limit itself still counts as a tap; with a limit of 0, the first fixed step makes the
    // press long.
    if (_pressedTime <= static_cast<float>(_pressedTimeToActivate))
        return;
    _longPressActive = _skipRelease = true;
    PlayAnimation(LongPressTrigger);
    onLongPressDone();
}

void ButtonLongPress::GUIAction_ButtonReleased() {
    // Swallows the lift that ends the long press's own touch; the next tap's lift gets through.
    if (!std::exchange(_skipRelease, false))
        ReleaseButton();
}

void ButtonLongPress::ReleaseButton() {
    if (_clickedAfterLock ? _longPressActive : _isPressed)
        PlayAnimation(ReleaseTrigger);
    (_longPressActive ? onLongPressReleased : onButtonReleased)();
    _clickedAfterLock = _longPressActive = _isPressed = false;
}

void ButtonLongPress::ResetButton() {
    // Also true throughout a long press, whose look is therefore kept.
    if (_isPressed)
        return;
    PlayAnimation(ReleaseTrigger);
    _clickedAfterLock = _longPressActive = false;
}

void ButtonLongPress::ResetTriggers() {
    for (const char* trigger : {ReleaseTrigger, PressTrigger, LongPressTrigger})
        _buttonAnimator.ResetTrigger(trigger);
}

} // namespace Fablekit
