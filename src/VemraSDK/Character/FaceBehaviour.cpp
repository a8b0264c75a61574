/*
 * Shows a face on two stacked layers. A cross-fade puts the new picture on the back layer, fades
 * out the old one in front of it, and ends in Settle, which gives both layers the new picture.
 * `_isNeedChange` marks a cross-fade that is asked for but has not begun to run.
 */
#include "VemraSDK/Character/FaceBehaviour.h"

#include "Platform/Runtime/Binder.h"
#include "Platform/Runtime/Clock.h"

namespace Fablekit {
namespace {

constexpr float CrossFadeHeadStart = 0.01f;

} // namespace

void FaceBehaviour::Bind(Binder& view) {
    view.OptionalField("faceTop", _faceTop);
    view.OptionalField("faceBack", _faceBack);
}

void FaceBehaviour::OnEnable() {
    if (_isNeedChange)
        _crossFade = StartCoroutine(CrossFade());
}

void FaceBehaviour::OnDisable() {
    // A fade that has begun jumps to its end; one still waiting keeps the old picture, for
    // OnEnable to start from.
    if (!_isNeedChange)
        Settle();
}

void FaceBehaviour::ShowFace(const Face& face) {
    _crossFade.Stop();
    _isNeedChange = false;
    _face = face;
    Settle();
}

void FaceBehaviour::CrossFadeTo(const Face& face) {
    if (!_faceTop || !_faceBack)
        return ShowFace(face);
    // Completes the running fade first, so that the new one starts from a whole picture.
    if (_crossFade)
        ShowFace(_face);
    _face = face;
    _isNeedChange = true;
    _crossFade = StartCoroutine(CrossFade());
}

// Both layers have the same size, so either decodes the face for both.
void FaceBehaviour::ForeseeFace(const Face& face, ComingPictures& coming) const {
    coming.Add(_faceTop ? _faceTop : _faceBack, face.Image);
}

Routine FaceBehaviour::CrossFade() {
    _isNeedChange = false;
    _faceBack.SetSprite(_face.Image);
    _faceBack.SetActive(true);
    // With a swap of 0.5 seconds, the first alpha is 1 - 0.01 / 0.5 = 0.98.
    for (float elapsed = CrossFadeHeadStart; elapsed < _swapSeconds; elapsed += Clock::FixedDeltaTime) {
        _faceTop.SetAlpha(1 - elapsed / _swapSeconds);
        co_await FixedStep();
    }
    Settle();
}

void FaceBehaviour::Settle() const {
    for (const Image& layer : {_faceBack, _faceTop}) {
        if (!layer)
            continue;
        layer.SetSprite(_face.Image);
        layer.SetColor(Color::White());
    }
    if (_faceTop && _faceBack)
        _faceBack.SetActive(false);
}

} // namespace Fablekit
