/*
 * Forwards a box's tap and the end of its opening animation to its owner's callbacks.
 */
#include "VemraSDK/Slots/Views/SlotBox.h"

#include "Platform/Runtime/Binder.h"

namespace Fablekit {

void SlotBox::Bind(Binder& view) {
    view.Field("animator", _animator);
    view.Field("countText", _countText);
    view.Field("button", _button);
    view.Action("GUIAction_ButtonClick", [this] { Invoke(onBoxClick, *this); });
    view.Action("AnimationEvent_OpenEnd", [this] { Invoke(onAnimationEnd); });
}

void SlotBox::Init() {
    _button.SetInteractable(true);
    _animator.PlayFromStart("idle");
}

void SlotBox::Open(int count, const std::string& animation) {
    _countText.SetText(std::to_string(count));
    _animator.Play(animation);
    // A box that has been opened takes no further taps until Init enables its button again.
    Disable();
}

} // namespace Fablekit
