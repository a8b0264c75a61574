#pragma once

#include "Platform/Runtime/Binder.h"
#include "VemraSDK/UI/DialogSystem/UiDialogBehaviour.h"

namespace Fablekit {

/// A line with an avatar, which can be placed beside what it explains.
class TutorialUiDialogBehaviour : public UiDialogBehaviour {
public:
    void SetPosition(float x, float y) { _dialogTransform.SetAnchoredPosition({x, y}); }

protected:
    void Bind(Binder& view) override {
        UiDialogBehaviour::Bind(view);
        view.Field("dialogTransform", _dialogTransform);
        view.Field("avatarImage", _avatarImage);
    }

private:
    SceneObject _dialogTransform;
    Image _avatarImage;
};

} // namespace Fablekit
