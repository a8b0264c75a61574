#pragma once

#include "Platform/Ui/Tween.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

/// A window whose card grows out of the middle of the screen, and whose buttons pop up on it.
/// Showing it while it hides keeps it shown.
class CardWindow : public BaseWindow {
public:
    void Hide() override;

protected:
    struct Timing {
        float ButtonsDelay = 0;
        /// How long the card stays while its buttons shrink.
        float HideDelay = 0.2f;
    };

    CardWindow() = default;
    explicit CardWindow(Timing timing) : _timing(timing) {}

    void Bind(Binder& view) override;
    void ShowAnimation();
    bool IsHiding() const { return _isHiding; }

private:
    Timing _timing;
    SceneObject _canvasGroup;
    SceneObject _viewTransform;
    std::vector<SceneObject> _buttonRects;
    Tween _animation;
    bool _isHiding = false;
};

} // namespace Fablekit
