#pragma once

#include "VemraSDK/Slots/SlotTypes.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

class ButtonLongPress;
class ParticleSystemCallback;
class RewardPopupController;
class SafeWindowAnimator;
class SlotBoxWindow;
class SlotEnergyButton;
class SlotJackpotWindow;
class SlotMachineView;
class SlotQuestChipsAnimator;
class SlotQuestRewardPopupController;
class SlotResultText;

/// The slot machine's screen. It takes each move from the tap through the reels, the quest and the celebration of
/// its result, to the jackpot and the next spin.
class SlotWindow : public BaseWindow {
public:
    using BaseWindow::Show;
    void Show(Action onWindowClose);
    void Hide() override;
    void UpdateView();

    const Ref<ButtonLongPress>& SpinButton() const { return _spinButton; }
    /// From the start of a spin to the end of its celebration.
    bool IsSpinActive() const { return _isSpinActive; }
    void StopAutoSpin();
    /// Shows the jackpot bar for a moment, and offers the jackpot if it is full.
    void ShowJackpotAnimation();
    /// Adds the current move's pieces to the jackpot bar.
    void ShowJackpotRewardAnimation(Action onEnd);

    void GUIAction_RewardButtonClick();
    void GUIAction_SlotEnergyButtonClick();

protected:
    void Bind(Binder& view) override;
    void Awake() override;

private:
    /// Wraps a continuation so that it is dropped once the window has been closed.
    Action WhileOpen(Action action);
    Action UpdateViewLater();
    /// One read at a time, and none sooner than an interval after one that found no energy.
    void ReloadProfile();
    Routine OnceServerHasCaughtUp(Action action, double delay = 0);
    void UpdateEnergyView();
    void UpdateEnergyButton();
    void UpdateBet();

    void StartSpin();
    void InterruptSpin();
    void OnLongPressDone();
    void OnReelsStopped();
    Routine CollectQuestChips(std::vector<SlotChipHorizontalPosition> reels, bool finishesQuest);
    void OfferQuestReward();
    void ReactToResult();
    void OpenBoxBonus();
    void AfterMove();

    Routine JackpotOpening();
    Routine JackpotGain(Action onEnd);
    void CheckJackpot();
    void ClaimJackpot();
    void HideJackpotBar();

    Ref<SafeWindowAnimator> _windowAnimator;
    SceneObject _canvasGroup;
    Ref<SlotMachineView> _slotView;
    Ref<ParticleSystemCallback> _smallMoneyEffect;
    Ref<ParticleSystemCallback> _bigMoneyEffect;
    Ref<ParticleSystemCallback> _coinsEffect;
    Ref<ButtonLongPress> _spinButton;
    Ref<SlotResultText> _resultText;
    Ref<SlotQuestChipsAnimator> _questChipsAnimator;
    Ref<SlotEnergyButton> _energyButton;
    SceneObject _rewardsButton;
    Ref<SlotBoxWindow> _boxWindow;
    Ref<SlotJackpotWindow> _jackpotWindow;
    Ref<SlotQuestRewardPopupController> _questRewardPopup;
    Ref<RewardPopupController> _getEnergyPopup;
    /// Lives from `Show` to `Hide`.
    std::shared_ptr<void> _visit;
    bool _isSpinActive = false;
    bool _areReelsTurning = false;
    bool _isAutoSpinActive = false;
    /// From the lamp show until the jackpot window has closed.
    bool _isJackpotOffered = false;
    bool _isJackpotClaimed = false;
    bool _isProfileReading = false;
    /// The game time before which the profile is not read again, after a read that found no energy.
    double _nextProfileReload = 0;
    RoutineHandle _rewardsOpening;
    Action _onWindowClose;
};

} // namespace Fablekit
