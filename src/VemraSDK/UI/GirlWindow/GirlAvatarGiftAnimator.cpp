/*
 * Runs one gift flight at a time and then the burst. Show resets the image and starts Fly, which
 * moves it frame by frame, starts the effect, calls onEnd and resets the image again. Reset leaves
 * the effect alone; hiding it takes DisableParticle, which also runs when the particles end.
 */
#include "VemraSDK/UI/GirlWindow/GirlAvatarGiftAnimator.h"

#include "Platform/Base/Random.h"
#include "Platform/Runtime/Clock.h"
#include "VemraSDK/UI/Widgets/ParticleSystemCallback.h"

namespace Fablekit {
namespace {

constexpr float FlightTime = 1.5f;
constexpr float LargestScale = 2;

} // namespace

void GirlAvatarGiftAnimator::Bind(Binder& view) {
    view.Field("giftImage", _giftImage);
    view.Field("startPosition", _startedPosition);
    view.Field("middlePointXOffset", _middlePointXOffset);
    view.Field("endPosition", _endPosition);
    view.Field("giftCurve", _giftCurve);
    view.Field("scaleCurve", _scaleCurve);
    view.Field("fadeCurve", _fadeCurve);
    view.Field("giftEffect", _giftEffect);
}

void GirlAvatarGiftAnimator::Show(const Sprite& image, Action onEnd) {
    // A flight still under way is stopped here without calling its onEnd.
    Reset();
    _giftImage.SetActive(true);
    _giftImage.SetSprite(image);
    _giftEffect->onParticleEnds = [this] { DisableParticle(); };
    _showAnimation = StartCoroutine(Fly(std::move(onEnd)));
}

void GirlAvatarGiftAnimator::Reset() {
    _showAnimation.Stop();
    _giftImage.SetActive(false);
    _giftImage.SetAnchoredPosition(_startedPosition);
}

void GirlAvatarGiftAnimator::DisableParticle() { _giftEffect->Object().SetActive(false); }

Routine GirlAvatarGiftAnimator::Fly(Action onEnd) {
    const float bend = Random::Range(0, 2) == 0 ? -_middlePointXOffset : _middlePointXOffset;
    for (float elapsed = 0; elapsed <= FlightTime;) {
        // The time is added before it is used, so the last pass draws the end of the path: 1.49 +
        // 0.02 = 1.51 is clamped to t = 1.
        elapsed += Clock::DeltaTime();
        const float t = Clamp01(elapsed / FlightTime);
        _giftImage.SetAnchoredPosition(Lerp(_startedPosition, _endPosition, t) +
                                       Vector2{bend * Clamp01(_giftCurve.Evaluate(t)), 0});
        _giftImage.SetScale(LargestScale * Clamp01(_scaleCurve.Evaluate(t)));
        _giftImage.SetAlpha(Clamp01(_fadeCurve.Evaluate(t)));
        co_await NextFrame();
    }
    _giftEffect->Object().SetActive(true);
    _giftEffect->Play();
    Invoke(onEnd);
    // Reset stops the handle of this very routine, so it stands last.
    Reset();
}

} // namespace Fablekit
