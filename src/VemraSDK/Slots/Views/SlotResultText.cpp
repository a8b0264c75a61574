/*
 * Slides a line to the anchor's origin while fading it in, and on to the closed position while
 * fading it out. `Slide` builds both movements, and the leaving one is kept so that a repeated
 * `Hide` replaces it.
 */
#include "VemraSDK/Slots/Views/SlotResultText.h"

#include "Platform/Runtime/Binder.h"

namespace Fablekit {
namespace {

constexpr float MoveSeconds = 0.3f;
constexpr float FadeSeconds = 0.15f;
constexpr float HideInterval = 1.5f;

} // namespace

void SlotResultText::Bind(Binder& view) {
    view.Field("text", _text);
    view.OptionalField("hiddenPosition", _hiddenPosition);
    view.OptionalField("closedPosition", _closedPosition);
}

void SlotResultText::ShowResult(const std::string& text) {
    _text.SetText(text);
    _text.SetAnchoredPosition(_hiddenPosition);
    _text.SetAlpha(0);
    Tweens::Kill(_text);
    Slide(0, {}, 1);
}

void SlotResultText::Hide(bool withInterval) {
    _leaving.Kill();
    _leaving = Slide(withInterval ? HideInterval : 0, _closedPosition, 0);
}

Tween SlotResultText::Slide(float delay, Vector2 position, float alpha) const {
    // Move and fade start together after the delay: with 1.5 seconds, the fade ends at 1.65 and
    // the move at 1.8.
    return Sequence(_text)
        .AppendInterval(delay)
        .Append(Tweens::Move(_text, position, MoveSeconds))
        .Join(Tweens::Fade(_text, alpha, FadeSeconds));
}

} // namespace Fablekit
