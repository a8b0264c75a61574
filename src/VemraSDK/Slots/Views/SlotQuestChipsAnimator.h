#pragma once

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Slots/SlotTypes.h"

namespace Fablekit {

/// Flies copies of the chips on the reels into the quest view.
class SlotQuestChipsAnimator : public Component {
public:
    void Init() { TakeImage(); }
    void ShowAnimation(SlotChipHorizontalPosition chipPosition, Action onAnimationEnd);

protected:
    void Bind(Binder& view) override;

private:
    Image TakeImage();

    Image _targetImage;
    Template _chipTemplate;
    /// In the order of `SlotChipHorizontalPosition`.
    std::vector<Image> _reelChips;
    std::vector<Image> _createdImages;
};

} // namespace Fablekit
