/*
 * Shows a popup and hides it in two steps: Close starts the animations, and a delayed step
 * deactivates the view and runs the close action once. The handle of that delay marks a popup on
 * its way out.
 */
#include "VemraSDK/UI/Popups/NotEnoughPopup.h"

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/UI/Popups/AnimatedViewBehaviour.h"

namespace Fablekit {

void NotEnoughPopup::Bind(Binder& view) {
    view.Field("view", _view);
    view.Field("viewAnimator", _viewAnimator);
    view.Field("groupAnimators", _groupAnimators);
    view.Action("Close", [this] { Close(); });
}

void NotEnoughPopup::Open() {
    // Going inactive rewinds the animators of a popup that was on its way out.
    if (_pendingClose)
        _view.SetActive(false);
    // Without this, the delayed step of the earlier Close would hide the popup just reopened.
    _pendingClose.Stop();
    _view.SetActive(true);
}

void NotEnoughPopup::Open(Action onClose) {
    _onCloseAction = std::move(onClose);
    Open();
}

void NotEnoughPopup::Close() {
    if (_pendingClose || !_view.ActiveSelf())
        return;
    _viewAnimator.Play("shop_hide");
    for (const Animator& animator : _groupAnimators)
        animator.Play("hide");
    _pendingClose = Delay(PopupHideSeconds, [this] {
        _view.SetActive(false);
        InvokeOnce(_onCloseAction);
    });
}

} // namespace Fablekit
