/*
 * Lets the reader pick a language and switches to it only once the choice is applied. A click on a
 * cell just moves the selection; applying plays the hide animation and does the work after it.
 */
#include "VemraSDK/Windows/LanguageWindow.h"

#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Localization/LanguageHelper.h"
#include "VemraSDK/UI/Popups/AnimatedViewBehaviour.h"
#include "VemraSDK/Windows/LanguageCell.h"

namespace Fablekit {

void LanguageWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("animator", _animator);
    view.Field("cellTemplate", _cellTemplate);
    view.Field("cells", _cellsParent);
    view.Action("ApplyClick_GUIAction", [this] { ApplyClick_GUIAction(); });
}

void LanguageWindow::Show() {
    // The cells are made once and reused by later openings.
    if (_cells.empty())
        Initialize();
    // Opening again during the hide delay cancels the waiting apply, which would otherwise hide
    // the reopened window.
    _pendingApply.Stop();
    OnCellSellected(LanguageHelper::CurrentLanguage());
    BaseWindow::Show();
    _animator.Play("appear");
}

void LanguageWindow::Initialize() {
    for (const std::string& language : GameManager::Instance()->AvailableLanguages()) {
        // A language listed twice gets one cell.
        if (_cells.contains(language))
            continue;
        const auto cell = _cells[language] = _cellTemplate.Instantiate<LanguageCell>(_cellsParent);
        cell->Object().SetName("language_" + language);
        cell->Init(language);
        cell->onClickCell = [this](const std::string& code) { OnCellSellected(code); };
    }
}

void LanguageWindow::OnCellSellected(const std::string& language) {
    _selectedLanguage = language;
    for (const auto& [code, cell] : _cells)
        cell->SetSelected(code == language);
}

void LanguageWindow::ApplyClick_GUIAction() {
    // Further clicks during the delay are dropped.
    if (_pendingApply)
        return;
    _animator.Play("hide");
    // The choice is copied now, so a cell clicked during the animation does not change what is
    // applied.
    _pendingApply = Delay(PopupHideSeconds, [this, language = _selectedLanguage] {
        if (language != LanguageHelper::CurrentLanguage()) {
            AnalyticsHelper::LanguageChange(language);
            GameManager::Instance()->LoadLocalization(language);
        }
        BaseWindow::Hide();
    });
}

} // namespace Fablekit
