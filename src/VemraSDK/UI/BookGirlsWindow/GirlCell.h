#pragma once

#include "VemraSDK/Player/Entities/GirlRelationshipData.h"
#include "VemraSDK/UI/Groups/GroupCell.h"

namespace Fablekit {

class ProgressSlider;

/// Shows a gift over a girl's row for a moment.
class GirlGiftAnimator : public Component {
public:
    void Show(const Sprite& image, Action onEndAction);
    void Reset() { _giftImage.SetActive(false); }
    void AnimationEvent_OnShowAnimationEnd();

protected:
    void Bind(Binder& view) override;

private:
    Image _giftImage;
    Animator _animator;
    Action _onEndAciton;
};

/// The row of a girl who has been met: her levels, the price of the next, and the button that buys it.
class GirlCell : public GroupCell {
public:
    using GirlAction = std::function<void(Ref<GirlCell> row, const GirlRelationshipData& girl)>;

    /// Right after an upgrade, and again when the slider has caught up with it.
    GirlAction onGirlUpdate;
    GirlAction onSliderEnd;
    Action onClickUpgrade;
    Action onUpgradeFailed;
    Action onClickPortrait;

    void Init(std::shared_ptr<GirlRelationshipData> girlData, const std::string& iconPath);
    void UpdateView() override;
    void GUIAction_UpgradeButtonClick() { UpgradeGirl(false); }
    /// The tutorial's upgrade skips the test of the balance.
    void UpgradeGirl(bool isTutorial);
    void ActivateUpgradeButton() { _upgradeButton.SetInteractable(true); }
    void DeactivateUpgradeButton() { _upgradeButton.SetInteractable(false); }
    void ShowGiftAnimation(const Sprite& giftImage);

protected:
    void Bind(Binder& view) override;

private:
    void FollowProfile();
    void OnSliderEnd();

    Image _icon;
    SceneObject _portrait;
    Text _name;
    Text _upgradePrice;
    Text _buyButtonText;
    Button _upgradeButton;
    Ref<ProgressSlider> _progressSlider;
    Ref<GirlGiftAnimator> _giftAnimator;
    std::shared_ptr<GirlRelationshipData> _girlData;
    bool _isSliding = false;
};

/// The row of a girl who has not been met.
class LockedGirlCell : public GroupCell {
public:
    void Init(const std::string& iconPath);
    void UpdateView() override {}

protected:
    void Bind(Binder& view) override;

private:
    Text _text;
    Image _icon;
};

} // namespace Fablekit
