#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

enum class SocialType;

/// Says that a social account already has a profile, and offers to load it after a confirmation.
class SocialUsedMessage : public Component {
public:
    void Show(SocialType socialType, Action callback);
    void Hide() { _animator.PlayFromStart("hide"); }

    void LoadData_GUIAction() { _animator.Play("confirm_appear"); }
    void Accept_GUIAction() { InvokeOnce(_callback); }
    void OnHideAnimationEnd();

protected:
    void Bind(Binder& view) override;

private:
    SceneObject _inner;
    Animator _animator;
    Text _mainTitleText;
    Text _descText;
    Text _loadButtonText;
    Text _continueButtonText;
    Text _confrimDescText;
    Text _confrimTitleText;
    Action _callback;
};

} // namespace Fablekit
