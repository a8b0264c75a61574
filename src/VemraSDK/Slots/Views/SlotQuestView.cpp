/*
 * Shows one quest with its pictures, reward count, gauge and progress counter. `SetQuest` starts
 * endless tweens on the shine and the prize chip, and `StopShining` ends them from `EmptyQuest`,
 * on disable and before a new quest's tweens. `SetQuest` leaves the gauge and the counter alone,
 * so progress has to be given separately, at once through `UpdateProgress` or animated through
 * `UpdateAnimation`.
 */
#include "VemraSDK/Slots/Views/SlotQuestView.h"

#include "Core/Helpers/SystemExtensions.h"
#include "Platform/Base/Strings.h"

namespace Fablekit {
namespace {

constexpr float ShineTurnSeconds = 20;
constexpr float SwellScale = 1.3f;
constexpr float SwellSeconds = 10;
constexpr float PulseScale = 1.2f;

} // namespace

void SlotQuestView::Bind(Binder& view) {
    _gauge.Bind(view);
    view.Field("targetChipImage", _targetChipImage);
    view.Field("rewardChipImage", _rewardChipImage);
    view.Field("rewardCountText", _rewardCountText);
    view.Field("progressText", _progressText);
    view.Field("rewardShineTransform", _rewardShineTransform);
}

void SlotQuestView::EmptyQuest() {
    StopShining();
    ShowPictures(false);
    _gauge.ShowFill(false);
    _progressText.SetText("");
    _rewardCountText.SetText("");
}

void SlotQuestView::SetQuest(int rewardCount, const Sprite& targetChip, const Sprite& rewardChip) {
    ShowPictures(true);
    _targetChipImage.SetSprite(targetChip);
    _rewardChipImage.SetSprite(rewardChip);
    _rewardCountText.SetText("+" + SystemExtensions::ToDecimalDisplay(rewardCount, 0));

    // These tweens loop forever, so those of an earlier quest must end before new ones start on
    // the same objects.
    StopShining();
    // The target is a whole turn from the present angle, for example from 30 to -330, so each loop
    // joins the last without a jump.
    Tweens::Rotate(_rewardShineTransform, _rewardShineTransform.Rotation() - 360, ShineTurnSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever);
    for (const SceneObject& object : {_rewardShineTransform, SceneObject(_rewardChipImage)}) {
        // A killed tween can leave the object half swollen. Starting from 1 keeps the swing
        // between 1 and 1.3, ten seconds each way.
        object.SetScale(1);
        Tweens::Scale(object, SwellScale, SwellSeconds).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo);
    }
}

void SlotQuestView::UpdateProgress(int currentValue, int targetValue) {
    _gauge.Set(currentValue, targetValue);
    ShowProgressText(currentValue, targetValue);
}

void SlotQuestView::UpdateAnimation(int currentValue, int targetValue) {
    _gauge.ShowFill(currentValue > 0);
    _gauge.SlideTo(currentValue, targetValue, SlotPulses::Seconds);
    // The callback holds copies of both numbers, since it may run after this method has returned.
    SlotPulses::Pulse(_progressText, PulseScale, [=, this] { ShowProgressText(currentValue, targetValue); });
}

void SlotQuestView::ShowPictures(bool shown) const {
    _targetChipImage.SetActive(shown);
    _rewardChipImage.SetActive(shown);
    _rewardShineTransform.SetActive(shown);
}

void SlotQuestView::ShowProgressText(int currentValue, int targetValue) const {
    _progressText.SetText(Format("{0}/{1}", currentValue, targetValue));
}

void SlotQuestView::StopShining() const {
    Tweens::Kill(_rewardShineTransform);
    Tweens::Kill(_rewardChipImage);
}

} // namespace Fablekit
