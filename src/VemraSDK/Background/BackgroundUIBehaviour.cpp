/*
 * Shows the background as two layers, with animators for the shift, the fade and the dissolve. A
 * plain change sets both layers, a dissolve brings the new picture in on the foreground over the
 * old one, and a fade swaps both once its animation is under way. `ForeGroundController` evens the
 * layers out after a dissolve.
 */
#include "VemraSDK/Background/BackgroundUIBehaviour.h"

#include "Core/BookManagement/BookManager.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Runtime/Binder.h"

namespace Fablekit {
namespace {

// Counted from the start of the fade. It has to fall while the fade image covers the picture, or
// the swap is seen.
constexpr double SwapBehindFadeDelay = 1.6;

} // namespace

void BackgroundUIBehaviour::Bind(Binder& view) {
    view.Field("background", _backgroundImage);
    view.Field("foreground", _foregroundImage);
    view.Field("fadeImage", _fadeImage);
    view.Field("animator", _animator);
    view.Field("fadeAnimator", _animatorImage);
    view.Field("foregroundAnimator", _foregroundAnimatorImage);
    view.Field("proxyAnimator", _proxyAnimator);
}

void BackgroundUIBehaviour::SetImage(const Sprite& sprite) {
    _backgroundImage.SetSprite(sprite);
    _foregroundImage.SetSprite(sprite);
}

// Both layers fill the same box, so either decodes the picture for both.
void BackgroundUIBehaviour::Foresee(const Sprite& sprite, ComingPictures& coming) const {
    coming.Add(_foregroundImage, sprite);
}

void BackgroundUIBehaviour::Move(bool toLeft) {
    // Stores the new side and stops if it is the old one. The side starts as right, so a first
    // `Move(false)` plays nothing.
    if (std::exchange(_isLeft, toLeft) == toLeft)
        return;
    const std::string shift = toLeft ? "proxy_left" : "proxy_right";
    if (!_proxyAnimator.IsInState(shift + "_idle"))
        _proxyAnimator.Play(shift);
}

void BackgroundUIBehaviour::ChangeImageDisolve(const Sprite& sprite) {
    // The old picture has to move back before the foreground is overwritten; the other way round
    // both layers would hold the new one and nothing would dissolve.
    _backgroundImage.SetSprite(_foregroundImage.GetSprite());
    _foregroundImage.SetSprite(sprite);
    _foregroundAnimatorImage.PlayFromStart("foreground_show");
}

void BackgroundUIBehaviour::ChangeImageAnimated(const Sprite& sprite, Color color) {
    PlayFadeAnimation("fade_to_black", color);
    // The sprite is captured by value, since the caller's reference may be gone when the delay
    // ends.
    Delay(SwapBehindFadeDelay, [this, sprite] { SetImage(sprite); });
}

void BackgroundUIBehaviour::PlayFadeAnimation(const std::string& animation, Color color) {
    _fadeImage.SetColor(color);
    _animatorImage.PlayFromStart(animation);
}

void BackgroundUIBehaviour::PlayAnimation(const std::string& animation) {
    // Asked first because playing a state that the animator lacks throws.
    if (_animator.HasState(animation))
        return _animator.PlayFromStart(animation);
    VemraLogger::LogWarning("The background has no animation " + animation);
    BookManager::Instance()->LogContentSlip("the background has no animation \"" + animation + "\", and plays none");
}

} // namespace Fablekit
