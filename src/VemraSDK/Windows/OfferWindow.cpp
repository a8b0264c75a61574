/*
 * Takes a window through its animations: Appear starts the entrance and Hide the exit, whose end
 * event closes the window and runs the close callback.
 */
#include "VemraSDK/Windows/OfferWindow.h"

namespace Fablekit {

void OfferWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("animator", _animator);
    view.Action("Hide", [this] { Hide(); });
    view.Action("OnWindowReady_AnimationEvent", [this] { OnWindowReady_AnimationEvent(); });
    view.Action("OnHideAnimationEnd", [this] { OnHideAnimationEnd(); });
}

void OfferWindow::Appear(Action onClose) {
    _onClose = std::move(onClose);
    _isWindowReady = false;
    BaseWindow::Show();
    _animator.PlayFromStart("appear");
}

void OfferWindow::Hide() {
    if (IsEnabled())
        _animator.PlayFromStart("hide");
}

void OfferWindow::OnHideAnimationEnd() {
    // Resetting the flag as it is tested makes an end event without a preceding ready event, or a
    // repeated one, do nothing.
    if (!std::exchange(_isWindowReady, false))
        return;
    ClearOffer();
    BaseWindow::Hide();
    InvokeOnce(_onClose);
}

} // namespace Fablekit
