#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Slots/SlotTypes.h"

namespace Fablekit {

/// One picture on a reel. It sits on a `Picture`.
class SlotChip : public Component {
public:
    SlotChipType Type() const { return _type; }
    void SetChip(SlotChipType type);

private:
    SlotChipType _type{};
};

/// One reel: it counts the turns that its animator reports, and picks the way to stop.
class SlotColumnAnimationHelper : public Component {
public:
    /// A row has gone out of sight and may take another chip.
    std::function<void(SlotAnimationState, SlotChipPosition, SlotChip&)> onChipChange;
    /// One turn before the reel begins to stop.
    Action onStartPreparingResult;
    Action onAnimationEnd;

    void StartAnimation(SlotAnimationEndType animationEndType, int emptySpinCount);
    void StopSpin();
    void UpdateView(SlotChipType top, SlotChipType control, SlotChipType middle, SlotChipType bottom);
    void UpdateState(SlotAnimationState state);

protected:
    void Bind(Binder& view) override;

private:
    void AnimationEvent_MiddleSpinEnd();
    void AnimationEvent_SpinEnd();

    Animator _columnAnimator;
    /// In the order of `SlotChipPosition`.
    std::vector<Ref<SlotChip>> _chips;
    int _spinCount = 0;
    SlotAnimationState _state{};
    SlotAnimationEndType _slotAnimationEndType{};
    int _emptySpinCount = 0;
};

} // namespace Fablekit
