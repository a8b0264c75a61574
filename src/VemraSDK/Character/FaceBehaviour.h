#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Character/CharacterPreset.h"

namespace Fablekit {

/// A face of two layers, either of which a template may leave out. It changes at once or by a cross-fade.
class FaceBehaviour : public Component {
public:
    /// The face that shows, or that a cross-fade is leading to.
    EmotionType CurrentEmotion() const { return _face.Emotion; }

protected:
    explicit FaceBehaviour(float swapSeconds) : _swapSeconds(swapSeconds) {}

    void Bind(Binder& view) override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowFace(const Face& face);
    /// On an inactive object, the cross-fade waits until it is enabled.
    void CrossFadeTo(const Face& face);
    /// Adds the picture that showing this face would draw.
    void ForeseeFace(const Face& face, ComingPictures& coming) const;

private:
    Routine CrossFade();
    void Settle() const;

    float _swapSeconds;
    Image _faceTop;
    Image _faceBack;
    Face _face;
    bool _isNeedChange = false;
    RoutineHandle _crossFade;
};

} // namespace Fablekit
