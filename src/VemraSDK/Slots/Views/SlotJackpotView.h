#pragma once

#include "VemraSDK/Slots/Views/SlotGauge.h"

namespace Fablekit {

/// The bar of jackpot pieces, ringed with lamps. It takes the currency bar's place while it shows.
class SlotJackpotView : public Component {
public:
    bool IsActive() const { return _isActive; }
    void Show();
    /// Does nothing during the reward animation.
    void Hide();
    void UpdateView(int currentValue, int targetValue);
    void ShowEarningAnimation(int oldValue, int currentValue, int targetValue, Action onAnimationEnd);
    /// The lamp show of a full bar.
    void ShowRewardAnimation(Action onAnimationEnd);
    void EnableAllLamps() const { SwitchLamps(true); }
    void DisableAllLamps() const { SwitchLamps(false); }

protected:
    void Bind(Binder& view) override;

private:
    Routine RewardAnimation(Action onAnimationEnd);
    Routine PulseLamps();
    Routine ChaseLamps(bool on);
    void SwitchLamps(bool on) const;
    void ShowCount(int currentValue, int targetValue) const;

    Animator _animator;
    SlotGauge _gauge;
    Text _text;
    SceneObject _jackpotChipImageTransform;
    std::vector<SceneObject> _lamps;
    bool _isActive = false;
    RoutineHandle _rewardAnimation;
};

} // namespace Fablekit
