/*
 * Takes a copy of the chapter's parts when enabled, and rebuilds the dropdown from that copy on
 * each change of the filter text. The chosen row is an index into the filtered list, so the list
 * and the dropdown must change together.
 */
#include "VemraSDK/Development/ChapterPartSwitchController.h"

#include "Core/BookManagement/BookManager.h"

namespace Fablekit {

void ChapterPartSwitchController::Bind(Binder& view) {
    view.OptionalField("partsDropdown", _partsDropdown);
    view.Action<InputField>("RefreshPartsOptionsList",
                            [this](const InputField& field) { RefreshPartsOptionsList(field); });
    view.Action("GoToPartTest_GUIAction", [this] { GoToPartTest_GUIAction(); });
}

void ChapterPartSwitchController::OnEnable() {
    _currentChapterParts = BookManager::Instance()->GetParts();
    ShowOptions("");
}

void ChapterPartSwitchController::RefreshPartsOptionsList(const InputField& inputField) {
    ShowOptions(inputField.GetText());
}

void ChapterPartSwitchController::ShowOptions(const std::string& filter) {
    // Without a dropdown the filtered list stays empty, which makes the jump below do nothing.
    if (!_partsDropdown)
        return;
    _currentOptions = _currentChapterParts;
    std::erase_if(_currentOptions, [&](const std::string& part) { return !Strings::Contains(part, filter); });
    _partsDropdown.SetOptions(_currentOptions);
    _partsDropdown.SetValue(0);
}

void ChapterPartSwitchController::GoToPartTest_GUIAction() {
    if (_currentOptions.empty())
        return;
    // `at` throws when the row lies outside the list; that and a failed part change end as a
    // warning.
    try {
        BookManager::Instance()->ChangeCurrentPart(_currentOptions.at(_partsDropdown.Value()));
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
}

} // namespace Fablekit
