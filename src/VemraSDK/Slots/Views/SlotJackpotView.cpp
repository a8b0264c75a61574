/*
 * Shows the count of jackpot pieces as text and on a gauge, animates gains and runs the lamp show
 * for a reward. Show and Hide keep _isActive, which the reward routine reads to bring up a hidden
 * view before the lamps start. The view holds one reward routine: its handle makes Hide do nothing
 * while it runs, and a new start stops the old one.
 */
#include "VemraSDK/Slots/Views/SlotJackpotView.h"

#include "Platform/Base/Strings.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"

namespace Fablekit {
namespace {

constexpr float TickSeconds = 0.3f;
constexpr float PulseScale = 1.1f;
constexpr int LampPulses = 3;

} // namespace

void SlotJackpotView::Bind(Binder& view) {
    _gauge.Bind(view);
    view.Field("animator", _animator);
    view.Field("text", _text);
    view.Field("jackpotChipImageTransform", _jackpotChipImageTransform);
    view.Field("lamps", _lamps);
}

void SlotJackpotView::Show() {
    _animator.Play("appear");
    _rewardAnimation.Stop();
    _isActive = true;
    DisableAllLamps();
}

void SlotJackpotView::Hide() {
    if (_rewardAnimation)
        return;
    _animator.Play("hide");
    _isActive = false;
    DisableAllLamps();
}

void SlotJackpotView::UpdateView(int currentValue, int targetValue) {
    ShowCount(currentValue, targetValue);
    _gauge.Set(currentValue, targetValue);
}

void SlotJackpotView::ShowEarningAnimation(int oldValue, int currentValue, int targetValue, Action onAnimationEnd) {
    const SlotPulses pulses(oldValue, currentValue);
    _gauge.ShowFill(currentValue > 0);
    const Sequence sequence(Object());
    for (int pulse = 1; pulse <= pulses.Count; ++pulse) {
        // The last pulse takes the exact value because Step is rounded down: from 2 to 12 the text
        // shows 5, 8 and 12.
        const int value = pulse == pulses.Count ? currentValue : oldValue + pulse * pulses.Step;
        sequence.Append(SlotPulses::Pulse(_text, PulseScale, [=, this] { ShowCount(value, targetValue); }))
            .Join(SlotPulses::Pulse(_jackpotChipImageTransform, PulseScale));
    }
    // Inserted at 0, the slide runs beside the pulses and ends with them. Without a gain there are
    // no pulses and it lasts 0 s.
    sequence
        .Insert(0, _gauge.SlideTo(currentValue, targetValue, static_cast<float>(pulses.Count) * SlotPulses::Seconds))
        .OnComplete(std::move(onAnimationEnd));
}

void SlotJackpotView::ShowRewardAnimation(Action onAnimationEnd) {
    _rewardAnimation.Stop();
    _rewardAnimation = StartCoroutine(RewardAnimation(std::move(onAnimationEnd)));
}

Routine SlotJackpotView::RewardAnimation(Action onAnimationEnd) {
    if (!_isActive) {
        Show();
        co_await Seconds(TickSeconds);
    }
    co_await Seconds(TickSeconds);
    co_await PulseLamps();
    for (int sweep = 0; sweep < 2; ++sweep) {
        co_await ChaseLamps(true);
        co_await ChaseLamps(false);
    }
    co_await PulseLamps();
    // The pulses before this leave the lamps dark, so they are lit again here and stay lit after
    // the callback.
    EnableAllLamps();
    Invoke(onAnimationEnd);
}

Routine SlotJackpotView::PulseLamps() {
    for (int pulse = 0; pulse < LampPulses; ++pulse) {
        EnableAllLamps();
        Tweens::Scale(Object(), PulseScale, TickSeconds).OnComplete([this] { DisableAllLamps(); });
        // The delay lets the swelling finish first. The wait below covers both tweens, 0.3 + 0.3 =
        // 0.6 s, so the next pulse starts from normal size.
        Tweens::Scale(Object(), 1, TickSeconds).SetDelay(TickSeconds);
        co_await Seconds(2 * TickSeconds);
    }
}

Routine SlotJackpotView::ChaseLamps(bool on) {
    for (const SceneObject& lamp : _lamps) {
        lamp.SetActive(on);
        // One lamp changes per frame, so the length of a sweep depends on the number of lamps and
        // the frame rate.
        co_await NextFrame();
    }
}

void SlotJackpotView::SwitchLamps(bool on) const {
    for (const SceneObject& lamp : _lamps)
        lamp.SetActive(on);
}

void SlotJackpotView::ShowCount(int currentValue, int targetValue) const {
    _text.SetText(Format(UiText("slot_jackpot_piece_header"), currentValue, targetValue));
}

} // namespace Fablekit
