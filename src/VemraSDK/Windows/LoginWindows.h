#pragma once

#include "VemraSDK/Windows/OfferWindow.h"

namespace Fablekit {

enum class SocialType;

using SignInAction = std::function<void(SocialType)>;

/// The choice between playing as a guest and signing in with a social account.
class LoginWindow : public BaseWindow {
public:
    using BaseWindow::Show;
    void Show(SignInAction signInAction);
    void Hide() override;
    /// Calls back once the window is gone, which may be at once.
    void Hide(Action onCloseAction);

    void OnHideAnimationEnd();
    void SwitchToLoginView_GUIAction() { _animator.PlayFromStart("set_login_view"); }
    void SwitchToStartView_GUIAction() { _animator.PlayFromStart("set_start_view"); }
    void SignIn_GUIAction(SocialType socialType) { Invoke(_onSignInAction, socialType); }

protected:
    void Bind(Binder& view) override;

private:
    Animator _animator;
    SignInAction _onSignInAction;
    Action _onCloseAction;
};

/// Invites a guest to sign in with a social account.
class LoginPopupWindow : public OfferWindow {
public:
    using OfferWindow::Show;
    void Show(SignInAction signInAction, Action onClose);

protected:
    void Bind(Binder& view) override;
    void ClearOffer() override { _onSignInAction = nullptr; }

private:
    SignInAction _onSignInAction;
};

} // namespace Fablekit
