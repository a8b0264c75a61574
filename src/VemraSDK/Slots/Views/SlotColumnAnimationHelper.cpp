/*
 * Drives one reel through its states, with animation events as the clock. StartAnimation leads to
 * Start, the view's events to Spin, and counted turns to Prepare and LastSpin, whose end animation
 * finishes in Idle. The owner supplies chips through onChipChange, which receives the current
 * state.
 */
#include "VemraSDK/Slots/Views/SlotColumnAnimationHelper.h"

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/Slots/SlotMachineController.h"

namespace Fablekit {
namespace {

/// In the order of `SlotChipPosition`.
constexpr std::array RowNames{"Top", "Control", "Middle", "Bottom"};
/// In the order of `SlotAnimationEndType`.
constexpr std::array EndAnimations{"normal_end", "normal_end", "miss_end", "close_to_miss_end"};

} // namespace

void SlotChip::SetChip(SlotChipType type) {
    _type = type;
    Object().As<Image>().SetSprite(SlotMachineController::Instance()->GetChipImage(type));
}

void SlotColumnAnimationHelper::Bind(Binder& view) {
    view.Field("columnAnimator", _columnAnimator);
    view.Field("chips", _chips);
    view.Action("AnimationEvent_EndStartAnimation", [this] { UpdateState(SlotAnimationState::Spin); });
    view.Action("AnimationEvent_MiddleSpinEnd", [this] { AnimationEvent_MiddleSpinEnd(); });
    view.Action("AnimationEvent_SpinEnd", [this] { AnimationEvent_SpinEnd(); });
    view.Action<std::string>("UpdateState", [this](const std::string& name) {
        const auto state = ParseEnum<SlotAnimationState>(name);
        // A misspelt state name in the view raises an error instead of leaving the reel in its old
        // state.
        if (!state)
            throw TemplateError("A reel has no state " + name);
        UpdateState(*state);
    });
    for (size_t row = 0; row < RowNames.size(); ++row)
        view.Action(Format("AnimationEvent_Change{0}Chip", RowNames[row]),
                    [this, row] { Invoke(onChipChange, _state, static_cast<SlotChipPosition>(row), *_chips.at(row)); });
}

void SlotColumnAnimationHelper::StartAnimation(SlotAnimationEndType animationEndType, int emptySpinCount) {
    _slotAnimationEndType = animationEndType;
    _emptySpinCount = emptySpinCount;
    _columnAnimator.PlayFromStart("start");
    UpdateState(SlotAnimationState::Start);
}

// Unlike AnimationEvent_SpinEnd, this does not invoke onAnimationEnd, so a stopped reel does not
// report a finished spin.
void SlotColumnAnimationHelper::StopSpin() {
    _columnAnimator.PlayFromStart("idle");
    UpdateState(SlotAnimationState::Idle);
}

void SlotColumnAnimationHelper::UpdateView(SlotChipType top, SlotChipType control, SlotChipType middle,
                                           SlotChipType bottom) {
    for (size_t row = 0; const SlotChipType type : {top, control, middle, bottom})
        _chips.at(row++)->SetChip(type);
}

void SlotColumnAnimationHelper::UpdateState(SlotAnimationState state) {
    _state = state;
    if (state == SlotAnimationState::Idle || state == SlotAnimationState::Start)
        _spinCount = 0;
    else if (state == SlotAnimationState::Prepare)
        Invoke(onStartPreparingResult);
    else if (state == SlotAnimationState::LastSpin)
        _columnAnimator.PlayFromStart(EndAnimations.at(static_cast<size_t>(_slotAnimationEndType)));
}

void SlotColumnAnimationHelper::AnimationEvent_MiddleSpinEnd() {
    ++_spinCount;
    // With an emptySpinCount of 3, the first turn changes nothing, the second gives Prepare and
    // the third LastSpin. With 1 or less, the first turn goes straight to LastSpin, so the count
    // must be at least 2 for this method to announce the result.
    if (_spinCount + 1 == _emptySpinCount)
        UpdateState(SlotAnimationState::Prepare);
    else if (_spinCount >= _emptySpinCount)
        UpdateState(SlotAnimationState::LastSpin);
}

void SlotColumnAnimationHelper::AnimationEvent_SpinEnd() {
    // Idle is set before the callback, so that a spin started from it is not put back to Idle.
    UpdateState(SlotAnimationState::Idle);
    Invoke(onAnimationEnd);
}

} // namespace Fablekit
