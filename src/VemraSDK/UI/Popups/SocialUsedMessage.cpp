/*
 * Runs a two-step message about a social account that is already in use. Show stores the callback
 * and fills the texts of both steps, LoadData_GUIAction moves on to the confirmation, and
 * Accept_GUIAction runs the callback at most once. Hide only starts an animation, and the clean-up
 * waits for OnHideAnimationEnd.
 */
#include "VemraSDK/UI/Popups/SocialUsedMessage.h"

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/Authorization/UserSocialData.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"

namespace Fablekit {

void SocialUsedMessage::Bind(Binder& view) {
    view.Field("inner", _inner);
    view.Field("animator", _animator);
    view.Field("mainTitleText", _mainTitleText);
    view.Field("descText", _descText);
    view.Field("loadButtonText", _loadButtonText);
    view.Field("continueButtonText", _continueButtonText);
    view.Field("confirmDescText", _confrimDescText);
    view.Field("confirmTitleText", _confrimTitleText);
    view.Action("LoadData_GUIAction", [this] { LoadData_GUIAction(); });
    view.Action("Accept_GUIAction", [this] { Accept_GUIAction(); });
    view.Action("Hide", [this] { Hide(); });
    view.Action("OnHideAnimationEnd", [this] { OnHideAnimationEnd(); });
}

void SocialUsedMessage::Show(SocialType socialType, Action callback) {
    _callback = std::move(callback);
    // The localized network name is inserted into three texts: the description, the load button
    // and the confirmation.
    const std::string network = UiText(NameOf(socialType));
    _mainTitleText.SetText(UiText("social_data_used_title"));
    _descText.SetText(Format(UiText("social_data_used_desc"), network));
    _loadButtonText.SetText(Format(UiText("social_data_used_load_button"), network));
    _continueButtonText.SetText(UiText("social_data_used_continue_button"));
    _confrimTitleText.SetText(UiText("social_data_used_confirm_title"));
    _confrimDescText.SetText(Format(UiText("social_data_used_confirm_desc"), network));
    _inner.SetActive(true);
    _animator.PlayFromStart("appear");
}

// Drops a callback that was not accepted, so it cannot run after the message is gone. Show sets a
// new one.
void SocialUsedMessage::OnHideAnimationEnd() {
    _callback = nullptr;
    _inner.SetActive(false);
}

} // namespace Fablekit
