/*
 * Runs the reels and passes calls and callbacks between its owner and the views around them.
 * ShowAnimation stores the result and starts the reels one after another; as they turn, they ask
 * ChangeChip for new chips, and it brings in the stored result on the last turn. The first reel
 * reports that the result is being prepared, the last one that the spin is over. Awake connects
 * these callbacks, so it has to run before a spin.
 */
#include "VemraSDK/Slots/Views/SlotMachineView.h"

#include "Platform/Base/Random.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Slots/SlotHelper.h"
#include "VemraSDK/Slots/SlotMachineController.h"
#include "VemraSDK/Slots/Views/SlotColumnAnimationHelper.h"
#include "VemraSDK/Slots/Views/SlotEnergyView.h"
#include "VemraSDK/Slots/Views/SlotJackpotView.h"
#include "VemraSDK/Slots/Views/SlotMultiplierView.h"
#include "VemraSDK/Slots/Views/SlotQuestView.h"

namespace Fablekit {
namespace {

constexpr double ReelStartInterval = 0.5;
constexpr int RowCount = 4;

int RouletteType() { return PlayerManager::Instance()->Player()->RouletteType; }

} // namespace

void SlotMachineView::Bind(Binder& view) {
    view.Field("questView", _questView);
    view.Field("jackpotView", _jackpotView);
    view.Field("energyView", _energyView);
    view.Field("multiplierView", _multiplierView);
    view.Field("reels", _reels);
}

void SlotMachineView::Awake() {
    // The index in _reels becomes the horizontal position that selects the result chip, so a
    // different order in the template would swap the results between reels.
    for (size_t reel = 0; reel < _reels.size(); ++reel)
        _reels[reel]->onChipChange = [this, reel](SlotAnimationState state, SlotChipPosition row, SlotChip& chip) {
            ChangeChip(static_cast<SlotChipHorizontalPosition>(reel), state, row, chip);
        };
    // The lambdas read this view's callbacks when they fire, so the owner may set or replace them
    // after Awake.
    _reels.front()->onStartPreparingResult = [this] { Invoke(onStartPreparingResult); };
    _reels.back()->onAnimationEnd = [this] { Invoke(onAnimationEnd); };
    _energyView->onTimerEnd = [this] { Invoke(onTimerEnd); };
}

void SlotMachineView::InitView() {
    for (const auto& reel : _reels) {
        // The four chips go to the top, control, middle and bottom rows in that order, so the
        // helper has to return at least RowCount of them.
        const auto chips = SlotHelper::GetRandomUniqueChips(RouletteType(), RowCount);
        reel->UpdateView(chips[0], chips[1], chips[2], chips[3]);
    }
    UpdateMultiplier();
}

void SlotMachineView::ShowAnimation(const SlotAnimationEndData& endData) {
    if (_animationProcess)
        return;
    // Stored before the routine starts, as StartReels and ChangeChip read it. The check above
    // comes first so that an ignored call can't change the result of the spin under way.
    _animationEndData = endData;
    _animationProcess = StartCoroutine(StartReels());
}

Routine SlotMachineView::StartReels() {
    // One draw serves all the reels, so they differ only in their start time and in how the last
    // one ends. Three reels set off at about 0, 0.5 and 1 s.
    const int turns = Random::Range(MIN_SPIN_COUNT, MAX_SPIN_COUNT + 1);
    for (size_t reel = 0; reel + 1 < _reels.size(); ++reel) {
        _reels[reel]->StartAnimation(SlotAnimationEndType::Normal, turns);
        co_await Seconds(ReelStartInterval);
    }
    _reels.back()->StartAnimation(_animationEndData.AnimationEndType, turns);
}

void SlotMachineView::StopSlot() {
    // The starting routine is stopped first; otherwise a reel still waiting for its turn would set
    // off after StopSpin.
    _animationProcess.Stop();
    for (const auto& reel : _reels)
        reel->StopSpin();
}

// On the last spin the control row takes the result chip. Other changes draw at random without the
// chip's present type, so the picture differs from the one before. If the top row shows A and the
// result is B, the last spin excludes both, which keeps a second B from appearing above the
// result.
void SlotMachineView::ChangeChip(SlotChipHorizontalPosition reel, SlotAnimationState state, SlotChipPosition row,
                                 SlotChip& chip) const {
    const SlotChipType stopChip = _animationEndData.ChipAt(reel);
    const bool isStopping = state == SlotAnimationState::LastSpin;
    if (isStopping && row == SlotChipPosition::Control)
        return chip.SetChip(stopChip);
    std::vector excluded{chip.Type()};
    if (isStopping && row == SlotChipPosition::Top)
        excluded.push_back(stopChip);
    chip.SetChip(SlotHelper::GetRandomChip(RouletteType(), excluded));
}

void SlotMachineView::UpdateMultiplier() { _multiplierView->UpdateMultiplier(); }

void SlotMachineView::UpdateQuest(const SlotQuest& quest, int progress) {
    // A quest without a target chip shows the empty state and leaves its progress and reward
    // unread.
    if (quest.QuestTargetChip == SlotChipType::None)
        return _questView->EmptyQuest();
    const SlotMachineData& data = SlotMachineController::Instance()->Data();
    _questView->SetQuest(quest.RewardCount, data.GetChipImage(quest.QuestTargetChip),
                         data.GetChipImageByCurrencyType(quest.RewardType));
    _questView->UpdateProgress(progress, quest.TargetCount);
}

// Passes on only the progress and the target count; the chip and reward images come from
// UpdateQuest.
void SlotMachineView::AnimatedSlotQuestUpdating(const SlotQuest& quest, int progress) {
    _questView->UpdateAnimation(progress, quest.TargetCount);
}

void SlotMachineView::ShowJackpotView() { _jackpotView->Show(); }
void SlotMachineView::UpdateJackpotView(int current, int target) { _jackpotView->UpdateView(current, target); }
void SlotMachineView::HideJackpotView() { _jackpotView->Hide(); }
bool SlotMachineView::IsJackpotBarActive() const { return _jackpotView->IsActive(); }

void SlotMachineView::JackpotGainAnimation(int old, int current, int target, Action onEnd) {
    _jackpotView->ShowEarningAnimation(old, current, target, std::move(onEnd));
}

void SlotMachineView::JackpotRewardAnimation(Action onEnd) { _jackpotView->ShowRewardAnimation(std::move(onEnd)); }

void SlotMachineView::UpdateEnergyView(int energy, int baseEnergy) { _energyView->UpdateView(energy, baseEnergy); }

void SlotMachineView::EnergyGainAnimation(int old, int current, int baseEnergy, Action onEnd) {
    _energyView->EnergyEarningAnimation(old, current, baseEnergy, std::move(onEnd));
}

// onTimerEnd follows when the time runs out, unless UpdateEnergyView, a gain animation or
// disabling the energy view ends the countdown first.
void SlotMachineView::SetEnergyRestoreTimeView() { _energyView->RestoreEnergyView(); }

} // namespace Fablekit
