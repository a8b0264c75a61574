#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// A button that tells a tap from a long press. A long press stays on after the finger lifts, until the next tap.
class ButtonLongPress : public Component {
public:
    Event<> onButtonClick;
    Event<> onButtonReleased;
    Event<> onLongPressDone;
    Event<> onLongPressReleased;

    void GUIAction_ButtonPressed();
    void GUIAction_ButtonReleased();

    /// Only keeps new presses from starting.
    void LockPress() { _isPressAvailable = false; }
    void UnlockPress() { _isPressAvailable = true; }
    /// Ends a press, long or not.
    void ReleaseButton();
    /// Returns to the idle look, unless the button is pressed.
    void ResetButton();
    void ResetTriggers();
    void PlayAnimation(const std::string& trigger) { _buttonAnimator.SetTrigger(trigger); }

protected:
    void Bind(Binder& view) override;
    void FixedUpdate() override;

private:
    int _pressedTimeToActivate = 0;
    Animator _buttonAnimator;
    bool _isPressAvailable = true;
    bool _isPressed = false;
    float _pressedTime = 0;
    bool _longPressActive = false;
    bool _skipRelease = false;
    bool _clickedAfterLock = false;
};

} // namespace Fablekit
