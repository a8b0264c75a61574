#pragma once

#include "Core/Base/IDialogElement.h"
#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// How long a popup's "hide" is given before the popup goes.
constexpr float PopupHideSeconds = 0.5f;

/// A popup that plays "appear" and "hide", with callbacks for its accept and close buttons. Of several closes during
/// one "hide" only the first counts.
class AnimatedViewBehaviour : public Component, public IDialogElement {
public:
    void Open() override;
    virtual void OpenWithCallbacks(Action onAcceptActon, Action onCloseAction);
    void Close() override { Close(nullptr); }
    void Close(Action onCloseEnd);
    void ForcedClose();
    void PlayAnimation(const std::string& name) const { _animator.Play(name); }

    void Accept_GUIButton() { Close(_onAccept); }
    void Close_GUIButton() { Close(_onCancel); }

protected:
    void Bind(Binder& view) override;
    virtual void OpenActions();
    virtual void CloseActions();
    bool IsClosing() const { return static_cast<bool>(_pendingClose); }

private:
    Animator _animator;
    SceneObject _inner;
    RoutineHandle _pendingClose;
    Action _onAccept;
    Action _onCancel;
};

/// An animated popup with one text.
class SimpleDialogUIBehaviour : public AnimatedViewBehaviour {
public:
    const Text& TextField() const { return _textName; }
    void SetText(const std::string& text) const { _textName.SetText(text); }

protected:
    void Bind(Binder& view) override;
    void OpenActions() override;
    void CloseActions() override;

private:
    Text _textName;
};

} // namespace Fablekit
