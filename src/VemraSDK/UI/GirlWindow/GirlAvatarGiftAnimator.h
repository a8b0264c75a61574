#pragma once

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

class ParticleSystemCallback;

/// Flies a gift to the girl along a curve that bends to either side, and bursts at its end.
class GirlAvatarGiftAnimator : public Component {
public:
    void Show(const Sprite& image, Action onEnd);
    void Reset();
    void DisableParticle();

protected:
    void Bind(Binder& view) override;

private:
    Routine Fly(Action onEnd);

    Image _giftImage;
    Vector2 _startedPosition;
    float _middlePointXOffset = 0;
    Vector2 _endPosition;
    AnimationCurve _giftCurve;
    AnimationCurve _scaleCurve;
    AnimationCurve _fadeCurve;
    Ref<ParticleSystemCallback> _giftEffect;
    RoutineHandle _showAnimation;
};

} // namespace Fablekit
