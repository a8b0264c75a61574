/*
 * Shows a level's state by switching between three icons, at once or with an animation, and adds a
 * hop and an idle motion. The instant setters go straight to `ShowOnly`. The animated ones go
 * through `Change`, which calls `ShowOnly` halfway, so both ways end with one icon at full scale.
 * `ActiveCellAnimator` works apart from this and ties its endless loops to its own enabling and
 * disabling.
 */
#include "VemraSDK/UI/GirlWindow/ProgressBarItem.h"

namespace Fablekit {
namespace {

constexpr float ChangeTime = 0.2f;
constexpr Vector2 Jump{0, 50};
constexpr float JumpTime = 0.15f;
constexpr float ShineTurnTime = 10;
constexpr float PulseScale = 0.8f;
constexpr float PulseTime = 2.5f;

} // namespace

void IconProgressBarItem::Bind(Binder& view) {
    view.Field("iconsContainer", _iconsContainer);
    view.OptionalField("disabledIcon", _disabledIcon);
    view.OptionalField("activeIcon", _activeIcon);
    view.OptionalField("achieveIcon", _achieveIcon);
}

void IconProgressBarItem::ShowOnly(const SceneObject& shown) {
    for (const SceneObject& icon : {_disabledIcon, _activeIcon, _achieveIcon})
        if (icon)
            icon.SetActive(icon == shown);
    // `Change` shrinks icons to 0, so an icon that is shown again needs its full scale back.
    if (shown)
        shown.SetScale(1);
}

void IconProgressBarItem::Change(const SceneObject& from, const SceneObject& to, const SceneObject& other,
                                 const Action& onEnd) {
    // With either icon absent the look stays as it is, but `onEnd` still runs, so a caller that
    // waits for it can go on.
    if (!from || !to)
        return Invoke(onEnd);
    const Sequence sequence = Sequence(Object()).Append(Tweens::Scale(from, 0, ChangeTime).SetEase(Ease::InBack));
    if (other)
        sequence.Join(Tweens::Scale(other, 0, ChangeTime).SetEase(Ease::InBack));
    sequence
        .AppendCallback([this, to] {
            ShowOnly(to);
            // Has to follow `ShowOnly`, which sets the scale to 1; in the other order the icon
            // would appear at full size with nothing left to grow.
            to.SetScale(0);
        })
        .Append(Tweens::Scale(to, 1, ChangeTime).SetEase(Ease::OutBack))
        .OnComplete(onEnd);
}

void IconProgressBarItem::Highlight() {
    // Ends a running hop first, so the container is back at rest when its position is read.
    // Otherwise a second call in mid-hop would take a raised position for the rest position, and
    // the icons would creep upwards.
    _highlightAnimation.Complete();
    const Vector2 rest = _iconsContainer.AnchoredPosition();
    _highlightAnimation = Sequence(Object())
                              .Append(Tweens::Move(_iconsContainer, rest + Jump, JumpTime).SetEase(Ease::OutBack))
                              .Append(Tweens::Move(_iconsContainer, rest, JumpTime).SetEase(Ease::OutBack));
}

void ActiveCellAnimator::Bind(Binder& view) {
    view.Field("shine", _shine);
    view.Field("icon", _icon);
}

void ActiveCellAnimator::OnEnable() {
    // Killing the pulse leaves the icon at whatever scale it had reached, so each new pulse starts
    // from 1.
    _icon.SetScale(1);
    Tweens::Rotate(_shine, _shine.Rotation() + 360, ShineTurnTime).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    // Goes from 1 to 0.8 in 2.5 seconds and back in another 2.5.
    Tweens::Scale(_icon, PulseScale, PulseTime).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo);
}

// The loops have no end of their own, so without this they would pile up with each enabling.
void ActiveCellAnimator::OnDisable() {
    Tweens::Kill(_shine);
    Tweens::Kill(_icon);
}

} // namespace Fablekit
