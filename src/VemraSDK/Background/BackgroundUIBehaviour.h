#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// The story's background: its picture, the sideways shift towards the speaker, fades and named animations.
class BackgroundUIBehaviour : public Component {
public:
    void SetImage(const Sprite& sprite);
    /// Adds the pictures that showing this one, at once or by any change, would draw.
    void Foresee(const Sprite& sprite, ComingPictures& coming) const;
    void Move(bool toLeft);
    void ChangeImageDisolve(const Sprite& sprite);
    /// Fades to the colour, swaps the picture behind it, and clears again.
    void ChangeImageAnimated(const Sprite& sprite, Color color);
    void PlayFadeAnimation(const std::string& animation, Color color);
    /// The name comes from a scenario: an unknown one is logged and nothing plays.
    void PlayAnimation(const std::string& animation);

protected:
    void Bind(Binder& view) override;

private:
    Image _backgroundImage;
    Image _foregroundImage;
    Graphic _fadeImage;
    Animator _animator;
    Animator _animatorImage;
    Animator _foregroundAnimatorImage;
    Animator _proxyAnimator;
    bool _isLeft = false;
};

} // namespace Fablekit
