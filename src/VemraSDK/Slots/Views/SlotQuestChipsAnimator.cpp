/*
 * Flies a copy of a reel's chip to the target image, taking the copies from a pool in which an
 * inactive image is a free one.
 */
#include "VemraSDK/Slots/Views/SlotQuestChipsAnimator.h"

#include "Platform/Ui/Tween.h"

namespace Fablekit {
namespace {

constexpr float FlightSeconds = 0.5f;

} // namespace

void SlotQuestChipsAnimator::Bind(Binder& view) {
    view.Field("targetImage", _targetImage);
    view.Field("chipTemplate", _chipTemplate);
    view.Field("reelChips", _reelChips);
}

void SlotQuestChipsAnimator::ShowAnimation(SlotChipHorizontalPosition chipPosition, Action onAnimationEnd) {
    const Image& start = _reelChips.at(static_cast<size_t>(chipPosition));
    const Image chip = TakeImage();
    chip.SetSprite(start.GetSprite());
    chip.SetSize(start.Size());
    chip.SetScale(start.Scale());
    chip.SetWorldPosition(start.WorldPosition());
    // Marks the image as taken; until this call TakeImage could hand it out again.
    chip.SetActive(true);
    Sequence(chip)
        .Append(Tweens::Resize(chip, _targetImage.Size(), FlightSeconds).SetEase(Ease::InExpo))
        .Join(Tweens::MoveInWorld(chip, _targetImage.WorldPosition(), FlightSeconds))
        .OnComplete([chip, onAnimationEnd] {
            // The callback runs while the chip is still active, so a flight started from it takes
            // another image and isn't hidden by the next statement.
            Invoke(onAnimationEnd);
            chip.SetActive(false);
        });
}

// The pool grows only when all its images are in flight, so three overlapping flights leave three
// images for later use.
Image SlotQuestChipsAnimator::TakeImage() {
    for (const Image& image : _createdImages)
        if (!image.ActiveSelf())
            return image;
    const auto image = _chipTemplate.Instantiate(Object()).As<Image>();
    image.SetActive(false);
    return _createdImages.emplace_back(image);
}

} // namespace Fablekit
