#pragma once

#include "Platform/Ui/Tween.h"
#include "VemraSDK/Player/Entities/GirlRelationshipData.h"
#include "VemraSDK/Player/PlayerTypes.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

class GirlAvatar;
class GirlProgressBar;
class GirlRewardCell;
class ParticleSystemCallback;
class TitledGroupView;

/// Shows one girl and lets the reader raise her relationship level for money.
class GirlWindow : public BaseWindow {
public:
    /// Does nothing for a girl that the profile does not hold. `onClose` runs as the reader starts to close it.
    void Show(const std::string& girlId, Action onClose);
    void Show() override;
    void Hide() override;
    void UpgradeGirl();
    void GUIAction_UpgradeGirl() { UpgradeGirl(); }
    void GUIAction_Close() { HideAnimation(); }

protected:
    void Bind(Binder& view) override;

private:
    void SetGirlView();
    void InitRewards();
    void UpdatePriceText();
    void OnUpgradeAnswer(UnlockStatus status);
    void ShowLevelReward();
    void OnClickPhotoCell(const Ref<GirlRewardCell>& cell, const std::string& photoId);
    void OnMinistoryCellClick(const Ref<GirlRewardCell>& cell, const std::string& ministoryId);
    void HighlightItem(const std::string& rewardId);
    void CheckEffect(int index);
    void DisableParticle();
    void ShowAnimation();
    void HideAnimation();

    std::vector<Canvas> _adittionalCanvases;
    std::vector<SceneObject> _viewsCanvases;
    Ref<GirlAvatar> _girlAvatar;
    Ref<GirlProgressBar> _progressBar;
    Text _upgradeCostText;
    Ref<TitledGroupView> _rewardsView;
    Button _upgradeButton;
    Ref<ParticleSystemCallback> _specialEffect;
    std::string _girlId;
    std::shared_ptr<GirlRelationshipData> _relationshipData;
    Action _onClose;
    std::string _highlightedCells;
    Tween _transition;
};

} // namespace Fablekit
