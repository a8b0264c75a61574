/*
 * Runs the rows of a book's girls and the purchase of a girl's next level. UpgradeGirl reports the
 * click, asks PlayerManager for the upgrade and, on success, reports the new level and starts the
 * slider; OnSliderEnd then refreshes the row and tells its owner. The row fetches its girl's
 * record again before it shows or buys anything, because the one it holds may have been replaced.
 */
#include "VemraSDK/UI/BookGirlsWindow/GirlCell.h"

#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/BookGirlsWindow/ProgressSlider.h"

namespace Fablekit {

void GirlGiftAnimator::Bind(Binder& view) {
    view.Field("giftImage", _giftImage);
    view.Field("animator", _animator);
    view.Action("AnimationEvent_OnShowAnimationEnd", [this] { AnimationEvent_OnShowAnimationEnd(); });
}

void GirlGiftAnimator::Show(const Sprite& image, Action onEndAction) {
    _giftImage.SetActive(true);
    _giftImage.SetSprite(image);
    _onEndAciton = std::move(onEndAction);
    _animator.PlayFromStart("show");
}

void GirlGiftAnimator::AnimationEvent_OnShowAnimationEnd() {
    // The callback runs before the gift is hidden, so it must not start another gift: Reset would
    // hide that one at once.
    Invoke(_onEndAciton);
    Reset();
}

void GirlCell::Bind(Binder& view) {
    view.Field("icon", _icon);
    view.Field("portrait", _portrait);
    view.Field("name", _name);
    view.Field("upgradePrice", _upgradePrice);
    view.Field("buyButtonText", _buyButtonText);
    view.Field("upgradeButton", _upgradeButton);
    view.Field("progressSlider", _progressSlider);
    view.Field("giftAnimator", _giftAnimator);
    view.Action("GUIAction_UpgradeButtonClick", [this] { GUIAction_UpgradeButtonClick(); });
    view.Action("GUIAction_PortraitClick", [this] { Invoke(onClickPortrait); });
}

void GirlCell::Init(std::shared_ptr<GirlRelationshipData> girlData, const std::string& iconPath) {
    _girlData = std::move(girlData);
    _icon.SetSprite(ObjectLoader::LoadResource<Sprite>(iconPath));
    _portrait.SetName("portrait_" + _girlData->Id);
    _upgradeButton.SetName("upgrade_" + _girlData->Id);
    _name.SetText(UiText(_girlData->Id));
    _buyButtonText.SetText(UiText("buy_premium_btn_text"));
    _progressSlider->Init(_girlData->CurrentLevel, _girlData->Levels);
    _progressSlider->onLevelChangingEnd = [this] { OnSliderEnd(); };
    UpdateView();
    ActivateUpgradeButton();
    _giftAnimator->Reset();
}

void GirlCell::UpdateView() {
    FollowProfile();
    const bool hasNextLevel = _girlData->NextLevel() != nullptr;
    _upgradeButton.SetActive(hasNextLevel);
    // At the last level there is no price to ask for, and the button is hidden.
    if (hasNextLevel)
        _upgradePrice.SetText(Strings::From(PlayerManager::Instance()->GetGirlUpgradePrice(_girlData->Id)));
    // During the slide the level is already the new one, and setting it here would make the fill
    // jump to its end.
    if (!_isSliding)
        _progressSlider->UpdateSlider(_girlData->CurrentLevel);
}

void GirlCell::UpgradeGirl(bool isTutorial) {
    FollowProfile();
    // Leaves before onClickUpgrade, so the owner has switched nothing off and needs no callback to
    // undo it.
    if (!isTutorial && !PlayerManager::Instance()->GirlUpgradeAvailable(*_girlData))
        return;
    Invoke(onClickUpgrade);
    const auto onAnswer = [this](UnlockStatus status) {
        if (status != UnlockStatus::Success && status != UnlockStatus::SuccessFree)
            return Invoke(onUpgradeFailed);
        Invoke(onGirlUpdate, Ref(this), *_girlData);
        // Set before the slide starts, because the end of a gift's animation calls UpdateView,
        // possibly while the fill is still moving.
        _isSliding = true;
        // The record already holds the new level: after a rise from 2 to 3 this is ChangeLevel(2,
        // 3).
        _progressSlider->ChangeLevel(_girlData->CurrentLevel - 1, _girlData->CurrentLevel);
    };
    PlayerManager::Instance()->UpgradeGirlRelationship(_girlData, Guard(onAnswer));
}

void GirlCell::ShowGiftAnimation(const Sprite& giftImage) {
    _giftAnimator->Show(giftImage, [this] { UpdateView(); });
}

/// A profile read replaces the girl's record.
void GirlCell::FollowProfile() {
    if (const auto current = PlayerManager::Instance()->GetGirlRelationshipData(_girlData->Id))
        _girlData = current;
}

void GirlCell::OnSliderEnd() {
    // Cleared first, so that UpdateView below sets the slider to the new level.
    _isSliding = false;
    _progressSlider->ShowItemAnimation(_girlData->CurrentLevel);
    UpdateView();
    // This copy keeps the record alive during the callback: the owner may refresh the row, and
    // FollowProfile may then replace _girlData.
    const auto girl = _girlData;
    Invoke(onSliderEnd, Ref(this), *girl);
}

void LockedGirlCell::Bind(Binder& view) {
    view.Field("label", _text);
    view.Field("icon", _icon);
}

void LockedGirlCell::Init(const std::string& iconPath) {
    _icon.SetSprite(ObjectLoader::LoadResource<Sprite>(iconPath));
    _text.SetText(UiText("girl_locked_cell_description"));
}

} // namespace Fablekit
