/*
 * Fills a card with a prompt and an empty input field, and holds the action to run on
 * confirmation. ShowInputDialog sets the content and then opens the card; Click closes it and runs
 * the action.
 */
#include "VemraSDK/UI/DialogSystem/InputTextUiDialogBehaviour.h"

#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Binder.h"

namespace Fablekit {

void InputTextUiDialogBehaviour::Bind(Binder& view) {
    view.Field("animator", _animator);
    view.Field("textName", _textName);
    view.Field("inputField", _inputField);
    view.Action("Click", [this] { Click(); });
}

void InputTextUiDialogBehaviour::ShowInputDialog(const std::string& placeholder, const std::string& text,
                                                 Action action) {
    SetText(placeholder, text, std::move(action));
    Open();
}

void InputTextUiDialogBehaviour::SetText(const std::string& placeholder, const std::string& text, Action action) {
    _textName.SetText(text);
    _inputField.SetPlaceholder(placeholder);
    // Clears what was typed the last time, so that the placeholder's prompt starts on an empty
    // field.
    _inputField.SetText("");
    _action = std::move(action);
}

void InputTextUiDialogBehaviour::Open() {
    _animator.SetEnabled(true);
    _animator.PlayFromStart("appear");
    Object().SetReceivesInput(true);
}

void InputTextUiDialogBehaviour::Close() {
    _animator.SetEnabled(true);
    _animator.Play("hide");
    Object().SetReceivesInput(false);
}

void InputTextUiDialogBehaviour::Click() {
    // Closing comes first: an action that opens this card again would otherwise have it hidden
    // straight afterwards.
    Close();
    InvokeOnce(_action);
}

std::string InputTextUiDialogBehaviour::GetInputFieldData() const { return Strings::Trim(_inputField.GetText()); }

} // namespace Fablekit
