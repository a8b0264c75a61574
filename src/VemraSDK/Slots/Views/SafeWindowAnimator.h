#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// The safe's doors, which shut over the screen and part again while a window comes or goes behind them.
class SafeWindowAnimator : public Component {
public:
    void ShowWindow(const SceneObject& canvas) { Play("safe_open", canvas, {}); }
    void HideWindow(const SceneObject& canvas, Action onHideAnimationEnd) {
        Play("safe_close", canvas, std::move(onHideAnimationEnd));
    }
    void SetWindow(const SceneObject& window) { _windowInAnimation = window; }
    /// Takes the doors off the screen.
    void ReturnWindow() { _window.SetActive(false); }

protected:
    void Bind(Binder& view) override;

private:
    void Play(const std::string& state, const SceneObject& canvas, Action onHideAnimationEnd);
    void SetWindowShown(bool shown) const;

    Animator _animator;
    SceneObject _window;
    SceneObject _windowInAnimation;
    Action _onHideAnimationEnd;
};

} // namespace Fablekit
