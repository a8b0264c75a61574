/*
 * Animates a card and its buttons in and out. `_animation` holds the latest sequence, which is
 * killed before a new one is built, so an unfinished hide cannot switch off a card that is shown
 * again.
 */
#include "VemraSDK/Windows/CardWindow.h"

namespace Fablekit {
namespace {

constexpr float CardSeconds = 0.3f;
constexpr float ButtonSeconds = 0.5f;

} // namespace

void CardWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("canvasGroup", _canvasGroup);
    view.Field("viewTransform", _viewTransform);
    view.Field("buttonRects", _buttonRects);
    view.Action("Hide", [this] { Hide(); });
}

void CardWindow::ShowAnimation() {
    _animation.Kill();
    _isHiding = false;
    _canvasGroup.SetAlpha(0);
    _viewTransform.SetScale(0);
    BaseWindow::Show();

    const Sequence sequence(Object());
    sequence.Append(Tweens::Fade(_canvasGroup, 1, CardSeconds)).Join(Tweens::Scale(_viewTransform, 1, CardSeconds));
    for (const SceneObject& button : _buttonRects) {
        button.SetScale(0);
        sequence.Insert(_timing.ButtonsDelay, Tweens::Scale(button, 1, ButtonSeconds).SetEase(Ease::OutBack));
    }
    _animation = sequence;
}

void CardWindow::Hide() {
    // `exchange` sets the flag and returns its old value, so a second call does not restart the
    // animation. The flag stays set until the next `ShowAnimation`.
    if (!IsEnabled() || std::exchange(_isHiding, true))
        return;
    _animation.Kill();

    const Sequence sequence(Object());
    // With the default delay of 0.2 the card is gone at 0.2 + 0.3 = 0.5 seconds, together with its
    // buttons.
    sequence.AppendInterval(_timing.HideDelay)
        .Append(Tweens::Fade(_canvasGroup, 0, CardSeconds))
        .Join(Tweens::Scale(_viewTransform, 0, CardSeconds));
    for (const SceneObject& button : _buttonRects)
        sequence.Insert(0, Tweens::Scale(button, 0, ButtonSeconds).SetEase(Ease::InBack));
    _animation = sequence.OnComplete([this] { BaseWindow::Hide(); });
}

} // namespace Fablekit
