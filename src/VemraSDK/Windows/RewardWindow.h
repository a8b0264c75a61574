#pragma once

#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

/// The free daily crystals with the countdown to the next ones, and what advertisements and tasks pay.
class RewardWindow : public BaseWindow {
public:
    /// Lets the countdown run.
    void Initialize() { _wasInit = true; }
    void Show() override;
    void Show(Action onWindowClose);
    void SetOnCloseEvent(Action onClose) { _onClose = std::move(onClose); }
    void InitLocalizations() override;
    void SetupCounts();
    void Close() { _animator.Play("hide"); }

    void BackButtonClick_GUIAction() { Close(); }
    void CloseWindow_AnimationEvent();
    void FreeDailyRewardClick_GUIAction();

protected:
    void Bind(Binder& view) override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    /// The art of the crystals variant or of the energy variant.
    struct VariantArt {
        Sprite Header;
        Sprite CurrencyIcon;
    };

    void SetupLayout();
    void SetupVariant();
    void CheckRewards(Action onSuccess = {}, Action onFailure = {});
    void ApplyRewards();
    void CorrectNextUpdateTime();
    void StartTimer(double seconds);
    void UpdateTimerTexts();
    void CheckExpiredTimer();
    void ShowClaimedReward();
    void Abort();

    SceneObject _freeDailyRewardActive;
    SceneObject _freeDailyRewardInactive;
    Text _freeDailyRewardInactiveWithTimer;
    SceneObject _adsDailyRewardActive;
    SceneObject _adsDailyRewardInactive;
    Text _adsDailyRewardInactiveWithTimer;
    Text _adsAvailableDailyCounter;
    Animator _animator;
    Text _dailyCount;
    Text _adsCount;
    Text _tasksCount;
    SceneObject _headerContainer;
    SceneObject _scrollTransform;
    Vector2 _normalPosition;
    Vector2 _upperPosition;
    Image _headerImage;
    std::vector<Image> _currencyImages;
    Text _headerText;
    Text _adsTitleText;
    Text _offerwallButtonText;
    VariantArt _crystalsArt;
    VariantArt _energyArt;

    bool _isChecking = false;
    bool _timerIsActive = false;
    double _totalSecondsFloat = 0;
    /// The game time before which an expired countdown does not ask the server again.
    double _nextExpiryCheck = 0;
    std::string _nextRewardInLocaledText;
    Action _onClose;
    bool _wasInit = false;
};

} // namespace Fablekit
