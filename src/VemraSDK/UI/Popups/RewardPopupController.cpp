/*
 * Fills and animates the popups that present a reward with a claim button. Each Init passes the
 * title, text and action to the shared Fill and then sets its own amounts. Init does not show
 * anything by itself: Open plays the appearance.
 */
#include "VemraSDK/UI/Popups/RewardPopupController.h"

#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Binder.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/WebRequestLoader.h"

namespace Fablekit {

void ClaimPopup::Bind(Binder& view) {
    view.Field("view", _view);
    view.Field("title", _title);
    view.Field("description", _text);
    view.Field("button", _button);
    view.Field("animator", _animator);
}

void ClaimPopup::Fill(const std::string& title, const std::string& text, Action action) {
    _title.SetText(title);
    _text.SetText(text);
    // Switched off first: the action may throw, or fill the popup again.
    _button.SetListener([button = _button, action = std::move(action)] {
        button.SetInteractable(false);
        Invoke(action);
    });
    // An earlier claim leaves the button switched off, so each filling has to enable it again.
    _button.SetInteractable(true);
}

void ClaimPopup::Open() { _animator.Play("appear"); }

void ClaimPopup::Close() {
    // Alpha can still be 0 when the appearance has just begun, so the state is tested too. A popup
    // that is neither visible nor appearing does not play the hiding animation.
    if (_view.Alpha() > 0 || _animator.IsInState("appear"))
        _animator.Play("hide");
    GUIController::Instance()->WebRequestLoader()->Hide();
}

void RewardPopupController::Bind(Binder& view) {
    ClaimPopup::Bind(view);
    view.Field("count", _count);
    view.Field("rewardIcon", _rewardIconGO);
    view.OptionalField("backButton", _backButton);
}

void RewardPopupController::Init(const std::string& title, const std::string& text, int count, bool rewardIconActive,
                                 Action action) {
    Fill(title, text, std::move(action));
    _count.SetText(Strings::From(count));
    _rewardIconGO.SetActive(rewardIconActive);
    // The back button is optional in the view, so it may be unbound here.
    if (_backButton)
        _backButton.SetActive(false);
}

void TechRewardPopupController::Bind(Binder& view) {
    ClaimPopup::Bind(view);
    view.Field("countKeys", _countKeys);
    view.Field("countCrystals", _countCrystals);
}

void TechRewardPopupController::Init(const std::string& title, const std::string& text, int countKeys,
                                     int countCrystals, Action action) {
    Fill(title, text, std::move(action));
    _countKeys.SetText(Strings::From(countKeys));
    _countCrystals.SetText(Strings::From(countCrystals));
}

} // namespace Fablekit
