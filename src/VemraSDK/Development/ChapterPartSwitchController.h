#pragma once

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// Lists the running chapter's parts, filtered by a text, and jumps to the one chosen.
class ChapterPartSwitchController : public Component {
public:
    void RefreshPartsOptionsList(const InputField& inputField);
    void GoToPartTest_GUIAction();

protected:
    void Bind(Binder& view) override;
    void OnEnable() override;

private:
    void ShowOptions(const std::string& filter);

    Dropdown _partsDropdown;
    std::vector<std::string> _currentChapterParts;
    std::vector<std::string> _currentOptions;
};

} // namespace Fablekit
