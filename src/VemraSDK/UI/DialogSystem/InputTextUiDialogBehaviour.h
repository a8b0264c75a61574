#pragma once

#include "Core/Base/IDialogElement.h"
#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// The card on which the reader types the hero's name.
class InputTextUiDialogBehaviour : public Component, public IDialogElement {
public:
    void ShowInputDialog(const std::string& placeholder, const std::string& text, Action action);
    void SetText(const std::string& placeholder, const std::string& text, Action action);
    void Open() override;
    void Close() override;
    /// Confirms the name, once.
    void Click();
    std::string GetInputFieldData() const;

protected:
    void Bind(Binder& view) override;
    void Awake() override { _animator.SetEnabled(false); }

private:
    Animator _animator;
    Text _textName;
    InputField _inputField;
    Action _action;
};

} // namespace Fablekit
