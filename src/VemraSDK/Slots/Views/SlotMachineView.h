#pragma once

#include "Platform/Runtime/Component.h"
#include "VemraSDK/Slots/SlotTypes.h"

namespace Fablekit {

class SlotChip;
class SlotColumnAnimationHelper;
class SlotEnergyView;
class SlotJackpotView;
class SlotMultiplierView;
class SlotQuestView;
struct SlotQuest;

/// The three reels, and the views of the quest, the jackpot, the energy and the bet around them.
class SlotMachineView : public Component {
public:
    /// The last reel has stopped.
    Action onAnimationEnd;
    /// The first reel is about to stop.
    Action onStartPreparingResult;
    /// The countdown to the next energy is over.
    Action onTimerEnd;

    /// Fills the reels with chips at random.
    void InitView();
    /// Ignored while the reels of an earlier call are still setting off.
    void ShowAnimation(const SlotAnimationEndData& endData);
    void StopSlot();

    void UpdateMultiplier();
    void UpdateQuest(const SlotQuest& quest, int progress);
    void AnimatedSlotQuestUpdating(const SlotQuest& quest, int progress);

    void ShowJackpotView();
    void UpdateJackpotView(int current, int target);
    void HideJackpotView();
    bool IsJackpotBarActive() const;
    void JackpotGainAnimation(int old, int current, int target, Action onEnd);
    void JackpotRewardAnimation(Action onEnd);

    void UpdateEnergyView(int energy, int baseEnergy);
    void EnergyGainAnimation(int old, int current, int baseEnergy, Action onEnd);
    void SetEnergyRestoreTimeView();

protected:
    void Bind(Binder& view) override;
    void Awake() override;

private:
    static constexpr int MIN_SPIN_COUNT = 3;
    static constexpr int MAX_SPIN_COUNT = 5;

    Routine StartReels();
    void ChangeChip(SlotChipHorizontalPosition reel, SlotAnimationState state, SlotChipPosition row,
                    SlotChip& chip) const;

    Ref<SlotQuestView> _questView;
    Ref<SlotJackpotView> _jackpotView;
    Ref<SlotEnergyView> _energyView;
    Ref<SlotMultiplierView> _multiplierView;
    /// In the order of `SlotChipHorizontalPosition`.
    std::vector<Ref<SlotColumnAnimationHelper>> _reels;
    RoutineHandle _animationProcess;
    SlotAnimationEndData _animationEndData;
};

} // namespace Fablekit
