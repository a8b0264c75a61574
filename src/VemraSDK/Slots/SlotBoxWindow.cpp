/*
 * Runs the box bonus from Show through the player's picks to a popup with the sum. Clicks and
 * finished animations are counted apart, because several boxes may still be opening after the last
 * pick. Closing the popup hides the window, and the end of that fade calls onEnd.
 */
#include "VemraSDK/Slots/SlotBoxWindow.h"

#include "Platform/Base/Math.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Slots/Views/SafeWindowAnimator.h"
#include "VemraSDK/Slots/Views/SlotBox.h"
#include "VemraSDK/UI/Popups/RewardPopupController.h"

namespace Fablekit {

void SlotBoxWindow::Bind(Binder& view) {
    view.Field("animator", _animator);
    view.Field("canvasGroup", _canvasGroup);
    view.Field("attemptTemplate", _attemptTemplate);
    view.Field("attemptsHolder", _attemptsHolder);
    view.Field("slotBoxes", _slotBoxes);
    view.Field("rewardPopup", _rewardPopup);
}

void SlotBoxWindow::Show(const std::vector<int>& boxRewards, int multiplier, Action onEnd) {
    if (boxRewards.empty())
        return Invoke(onEnd);
    _rewards = boxRewards;
    // Folds surplus values into the last box, from the back. With three boxes, 5, 0, 10, 20, 30
    // becomes 5, 0, 40, 20 and then 5, 0, 60.
    for (; _rewards.size() > _slotBoxes.size(); _rewards.pop_back())
        _rewards[_slotBoxes.size() - 1] = SaturatingAdd(_rewards[_slotBoxes.size() - 1], _rewards.back());
    _multiplier = multiplier;
    _onClose = std::move(onEnd);
    _rewardSum = 0;
    _openedBoxCount = _closedBoxCount = 0;
    for (const auto& box : _slotBoxes) {
        box->Init();
        box->onBoxClick = [this](SlotBox& clicked) { OnBoxClick(clicked); };
        box->onAnimationEnd = [this] { OnBoxOpened(); };
    }
    ShowAttempts();
    _animator->ShowWindow(_canvasGroup);
}

void SlotBoxWindow::Hide() {
    _animator->HideWindow(_canvasGroup, [this] { InvokeOnce(_onClose); });
}

void SlotBoxWindow::Dismiss() {
    _onClose = nullptr;
    _rewardPopup->Close();
    for (const auto& box : _slotBoxes) {
        box->Disable();
        // A box still opening when the bonus is broken off no longer counts towards the reward
        // popup.
        box->onAnimationEnd = nullptr;
    }
}

void SlotBoxWindow::ShowAttempts() {
    // Icons are kept between bonuses, and those beyond the current number of values are hidden.
    while (_attempsIconList.size() < _rewards.size())
        _attempsIconList.push_back(_attemptTemplate.Instantiate(_attemptsHolder));
    for (size_t attempt = 0; attempt < _attempsIconList.size(); ++attempt)
        _attempsIconList[attempt].SetActive(attempt < _rewards.size());
}

void SlotBoxWindow::OnBoxClick(SlotBox& box) {
    // The value depends on the count of earlier picks, not on the box. With values 5, 0, 60 and
    // multiplier 2, the third pick pays 120. Widening before the multiplication lets the product
    // be clamped instead of overflowing.
    const int reward = ClampToInt(int64_t{_multiplier} * _rewards.at(_openedBoxCount));
    _rewardSum = SaturatingAdd(_rewardSum, reward);
    if (reward > 0)
        box.OpenFull(reward);
    else
        box.OpenEmpty();
    _attempsIconList[_openedBoxCount].SetActive(false);
    // After the last value the remaining boxes are shut off, since another click would index past
    // the end of _rewards.
    if (++_openedBoxCount == _rewards.size())
        for (const auto& each : _slotBoxes)
            each->Disable();
}

void SlotBoxWindow::OnBoxOpened() {
    // Waits for the last animation, by which time _rewardSum holds all the picks.
    if (++_closedBoxCount != _rewards.size())
        return;
    _rewardPopup->Init(UiText("slot_box_reward_title"), UiText("slot_box_reward_desc"), _rewardSum, true, [this] {
        _rewardPopup->Close();
        Hide();
    });
    _rewardPopup->Open();
}

} // namespace Fablekit
