/*
 * Declares the language picker, which keeps its cells by language code next to the current choice
 * and the apply that waits for the hide animation.
 */
#pragma once

#include "Platform/Runtime/Template.h"
#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Windows/BaseWindow.h"

#include <map>

namespace Fablekit {

class LanguageCell;

/// The language picker.
class LanguageWindow : public BaseWindow {
public:
    void Show() override;
    void ApplyClick_GUIAction();

protected:
    void Bind(Binder& view) override;

private:
    void Initialize();
    void OnCellSellected(const std::string& language);

    Animator _animator;
    Template _cellTemplate;
    SceneObject _cellsParent;
    std::map<std::string, Ref<LanguageCell>> _cells;
    std::string _selectedLanguage;
    // Set while an apply waits; it blocks a second one.
    RoutineHandle _pendingApply;
};

} // namespace Fablekit
