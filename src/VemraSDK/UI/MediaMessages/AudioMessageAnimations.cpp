/*
 * Builds the tween sequences that reveal, open and dismiss an audio message. Two Animate versions
 * turn a bought cell into a player: one flips it over, the other clears away buttons and a wall.
 * OnOpen and OnSkip hand their sequences back to the caller. Steps added with Append run one after
 * another, while Join runs beside the step before it.
 */
#include "VemraSDK/UI/MediaMessages/AudioMessageAnimations.h"

#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "VemraSDK/UI/MediaMessages/AudioMessagePlayer.h"

namespace Fablekit {
namespace {

constexpr float EdgeOn = 90;

} // namespace

void AudioMessageFlipAnimation::Bind(Binder& view) {
    view.Field("player", _audioMessagePlayer);
    view.OptionalField("switchDuration", _switchDuration);
}

void AudioMessageFlipAnimation::Animate(const AudioMessageData& data, const std::string& audioId,
                                        const std::string& showIn) {
    const SceneObject cell = Object();
    const SceneObject player = _audioMessagePlayer->Object();
    _audioMessagePlayer->Init(data, audioId, showIn);
    // At 90 degrees the cell is edge-on and cannot be seen, which hides the exchange. The parent
    // is set before the sibling index because the index counts within a parent.
    const auto swap = [=] {
        player.SetTilt(EdgeOn);
        player.SetParent(cell.Parent());
        player.SetSiblingIndex(cell.SiblingIndex());
        player.SetActive(true);
        cell.SetActive(false);
    };
    Sequence(cell)
        .Append(Tweens::Tilt(cell, EdgeOn, _switchDuration))
        .AppendCallback(swap)
        .Append(Tweens::Tilt(player, 0, _switchDuration));
}

void AudioMessageDialogAnimation::Bind(Binder& view) {
    view.Field("discoveredButtons", _discoveredButtons);
    view.Field("playerButtons", _playerButtons);
    view.Field("wall", _wall);
    view.OptionalField("wallFallingDuration", _wallFallingDuration);
    view.OptionalField("wallFallingDistance", _wallFallingDistance);
}

// The arguments are unused, as the player is not set up here. With two discovered and three player
// buttons, the default durations add up to 2 x 0.2 + 0.2 + 3 x 0.2 = 1.2 seconds.
void AudioMessageDialogAnimation::Animate(const AudioMessageData&, const std::string&, const std::string&) {
    const Sequence sequence(Object());
    for (const SceneObject& button : _discoveredButtons) {
        button.SetScale(1);
        sequence.Append(
            Tweens::Scale(button, 0, _buttonsScaleDuration).OnComplete([button] { button.SetActive(false); }));
    }
    sequence
        .Append(Tweens::MoveY(_wall, _wall.AnchoredPosition().y - _wallFallingDistance, _wallFallingDuration)
                    .SetEase(Ease::InQuad))
        .Join(Tweens::Fade(_wall, 0, _wallFallingDuration).SetEase(Ease::InQuad))
        .AppendCallback([wall = _wall] { wall.SetActive(false); });
    for (const SceneObject& button : _playerButtons) {
        // Scaled to zero at once but activated only when its own tween starts, so the button does
        // not flash at full size.
        button.SetScale(0);
        sequence.Append(Tweens::Scale(button, 1, _buttonsScaleDuration).OnStart([button] { button.SetActive(true); }));
    }
}

void AudioMessageDialogOpenAnimation::Bind(Binder& view) {
    view.Field("container", _container);
    view.Field("lock", _lock);
    view.Field("mediaMessagesButton", _mediaMessagesButton);
    view.Field("openAnimationCurve", _openAnimationCurve);
    view.OptionalField("openAnimationDistance", _openAnimationDistance);
    view.OptionalField("openAnimationDuration", _openAnimationDuration);
    view.OptionalField("shakeDuration", _shakeDuration);
    view.OptionalField("lockShakeAmplitude", _lockShakeAmplitude);
    view.OptionalField("shakeVibratos", _shakeVibratos);
    view.OptionalField("shakeDelay", _shakeDelay);
    view.OptionalField("closeDuration", _closeDuration);
    view.OptionalField("closeDelay", _closeDelay);
}

// The container must be at rest when this is called, since its current position becomes the end of
// the slide. With the defaults it starts 500 units to the left, slides for 0.35 seconds, and the
// lock shakes one second later.
Tween AudioMessageDialogOpenAnimation::OnOpen() {
    const Vector2 rest = _container.AnchoredPosition();
    _container.SetAnchoredPosition(rest + Vector2{_openAnimationDistance, 0});
    return Sequence(Object())
        .Append(Tweens::Move(_container, rest, _openAnimationDuration).SetEase(_openAnimationCurve))
        .AppendInterval(_shakeDelay)
        .Append(Tweens::Shake(_lock, _shakeDuration, _lockShakeAmplitude, _shakeVibratos));
}

Tween AudioMessageDialogOpenAnimation::OnSkip() {
    DialogSystem::Instance()->ShowUIButtons();
    // World coordinates let the container reach the button whatever their parents are.
    return Sequence(Object())
        .AppendInterval(_closeDelay)
        .Append(Tweens::MoveInWorld(_container, _mediaMessagesButton.WorldPosition(), _closeDuration))
        .Join(Tweens::Scale(_container, 0, _closeDuration));
}

} // namespace Fablekit
