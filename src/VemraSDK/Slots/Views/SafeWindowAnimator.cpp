/*
 * Plays the door animations and lets their events switch the window's alpha, remove the doors and
 * report the end of closing.
 */
#include "VemraSDK/Slots/Views/SafeWindowAnimator.h"

#include "Platform/Runtime/Binder.h"

namespace Fablekit {

void SafeWindowAnimator::Bind(Binder& view) {
    view.Field("animator", _animator);
    view.Field("doors", _window);
    view.Action("AnimationEvent_SetupWindow", [this] { SetWindowShown(false); });
    view.Action("AnimationEvent_EnableWindow", [this] { SetWindowShown(true); });
    view.Action("AnimationEvent_DisableWindow", [this] { SetWindowShown(false); });
    view.Action("AnimationEvent_OnOpenAnimationEnd", [this] { ReturnWindow(); });
    view.Action("AnimationEvent_OnCloseAnimationEnd", [this] {
        ReturnWindow();
        InvokeOnce(_onHideAnimationEnd);
    });
}

void SafeWindowAnimator::Play(const std::string& state, const SceneObject& canvas, Action onHideAnimationEnd) {
    // Set before the animation starts, because its events act on this canvas.
    SetWindow(canvas);
    // Opening passes an empty callback, so reopening during a close drops the pending one, which
    // would otherwise run against the reopened window.
    _onHideAnimationEnd = std::move(onHideAnimationEnd);
    _window.SetActive(true);
    _animator.PlayFromStart(state);
}

void SafeWindowAnimator::SetWindowShown(bool shown) const { _windowInAnimation.SetAlpha(shown ? 1 : 0); }

} // namespace Fablekit
