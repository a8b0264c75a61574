/*
 * Runs two sign-in windows that pass the chosen account type to the callback given to `Show`.
 * `LoginWindow` closes in two steps: `Hide` only starts the animation, and `OnHideAnimationEnd`
 * does the actual hiding.
 */
#include "VemraSDK/Windows/LoginWindows.h"

#include "VemraSDK/Authorization/UserSocialData.h"

namespace Fablekit {
namespace {

// Each handler keeps its own copy of `signIn`, as the handlers outlive this call.
void BindSocialButtons(Binder& view, const SignInAction& signIn) {
    view.Action("SignInFacebook_GUIAction", [signIn] { signIn(SocialType::facebook); });
    view.Action("SignInGoogle_GUIAction", [signIn] { signIn(SocialType::google); });
    view.Action("SignInApple_GUIAction", [signIn] { signIn(SocialType::apple); });
}

} // namespace

void LoginWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("animator", _animator);
    view.Action("OnHideAnimationEnd", [this] { OnHideAnimationEnd(); });
    view.Action("SwitchToLoginView_GUIAction", [this] { SwitchToLoginView_GUIAction(); });
    view.Action("SwitchToStartView_GUIAction", [this] { SwitchToStartView_GUIAction(); });
    view.Action("SignInGuest_GUIAction", [this] { SignIn_GUIAction(SocialType::guest); });
    // The callback is read at the click, since `Show` sets it after binding.
    BindSocialButtons(view, [this](SocialType type) { SignIn_GUIAction(type); });
}

void LoginWindow::Show(SignInAction signInAction) {
    _onSignInAction = std::move(signInAction);
    BaseWindow::Show();
    _animator.PlayFromStart("appear");
}

void LoginWindow::Hide() {
    if (IsEnabled())
        _animator.PlayFromStart("hide");
}

void LoginWindow::Hide(Action onCloseAction) {
    // A hidden window plays no animation whose end could call back, so the callback runs at once.
    if (!IsEnabled())
        return Invoke(onCloseAction);
    _onCloseAction = std::move(onCloseAction);
    Hide();
}

// The close callback comes last, so if it shows the window again, nothing here undoes that.
void LoginWindow::OnHideAnimationEnd() {
    _onSignInAction = nullptr;
    BaseWindow::Hide();
    InvokeOnce(_onCloseAction);
}

void LoginPopupWindow::Bind(Binder& view) {
    OfferWindow::Bind(view);
    BindSocialButtons(view, [this](SocialType type) { Invoke(_onSignInAction, type); });
}

void LoginPopupWindow::Show(SignInAction signInAction, Action onClose) {
    _onSignInAction = std::move(signInAction);
    Appear(std::move(onClose));
}

} // namespace Fablekit
