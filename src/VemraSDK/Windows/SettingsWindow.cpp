/*
 * Runs the settings window: it shows the reader's id and language, copies ids, opens links, and
 * leads to the language window and the account deletion popup. Bind wires the buttons through one
 * guard, so that a press counts only while no delayed hide is pending. Show refreshes the
 * contents, cancels such a hide and plays the appearing animation, while ApplyClick_GUIAction
 * plays the hiding one and leaves the real hide to a timer. The two meet in _pendingHide, which is
 * both the timer's handle and the guard's condition.
 */
#include "VemraSDK/Windows/SettingsWindow.h"

#include "Core/Helpers/ClipboardHelper.h"
#include "Core/Helpers/DeviceHandler.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Application.h"
#include "Services/CorvaneSDKManager.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Localization/LanguageHelper.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/Popups/AnimatedViewBehaviour.h"
#include "VemraSDK/Windows/DeleteAccountPopup.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/LanguageCell.h"
#include "VemraSDK/Windows/LanguageWindow.h"

namespace Fablekit {
namespace {

// Covers the "ID: " prefix too, which takes 4 of the 35 and leaves 31 for the id. The dots come on
// top.
constexpr int MaxIdLineLength = 35;

} // namespace

void SettingsWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("animator", _animator);
    view.Field("copiedHintAnimator", _debugTextAnimator);
    view.Field("idText", _debugUidText);
    view.Field("currentLanguageCell", _currentLanguageCell);
    view.Field("languageWindow", _languageWindow);
    view.Field("languageRow", _languageCellContainer);

    // The window stays a moment after it has faded, and its unseen controls must not answer.
    const auto control = [&](const char* name, void (SettingsWindow::*action)()) {
        // The member pointer is captured by value, since the parameter is gone by the time a press
        // arrives.
        view.Action(name, [this, action] {
            if (!_pendingHide)
                (this->*action)();
        });
    };
    control("IdClick_GUIAction", &SettingsWindow::IdClick_GUIAction);
    control("InstallationIdClick_GUIAction", &SettingsWindow::InstallationIdClick_GUIAction);
    control("ApplyClick_GUIAction", &SettingsWindow::ApplyClick_GUIAction);
    control("HelpClick_GUIAction", &SettingsWindow::HelpClick_GUIAction);
    control("TermsOfServiceClick_GUIAction", &SettingsWindow::TermsOfServiceClick_GUIAction);
    control("LanguageChangeClick_GUIAction", &SettingsWindow::LanguageChangeClick_GUIAction);
    control("GUIAction_DeleteAccountClick", &SettingsWindow::GUIAction_DeleteAccountClick);
}

// The hint's animator stays off until the first copy, which enables it before playing.
void SettingsWindow::Awake() { _debugTextAnimator.SetEnabled(false); }

// An exception while the contents are filled in is logged and goes no further, so the window still
// opens with whatever was set before it.
void SettingsWindow::Show() {
    try {
        UpdateUserId();
        // The row needs both the player's flag and a real choice: with a single language it stays
        // hidden.
        _languageCellContainer.SetActive(PlayerManager::Instance()->Player()->LanguageChangeAvailable &&
                                         GameManager::Instance()->AvailableLanguages().size() > 1);
        UpdateLanguage();
    } catch (const std::exception& error) {
        VemraLogger::LogError("Settings debug info critical error", error);
    }
    // A hide left over from ApplyClick_GUIAction would otherwise close the window just reopened,
    // and until then the guard in Bind would swallow its presses.
    _pendingHide.Stop();
    BaseWindow::Show();
    _animator.Play("appear");
}

void SettingsWindow::InitLocalizations() {
    BaseWindow::InitLocalizations();
    UpdateLanguage();
}

void SettingsWindow::UpdateUserId() {
    const std::string line = "ID: " + DeviceHandler::GetId().value_or("");
    const bool tooLong = Strings::Length(line) > MaxIdLineLength;
    // The cut comes before the escaping, so that what escaping adds is neither counted nor cut
    // through. An id of 31 fits whole; one of 40 makes a line of 44, which becomes 35 and the
    // dots.
    _debugUidText.SetText(Text::Escape(tooLong ? Strings::Left(line, MaxIdLineLength) + "..." : line));
}

void SettingsWindow::UpdateLanguage() {
    _languageWindow->InitLocalizations();
    _currentLanguageCell->Init(LanguageHelper::CurrentLanguage());
}

// Copies the full id, not the shortened label.
void SettingsWindow::IdClick_GUIAction() { Copy(DeviceHandler::GetId().value_or("")); }

void SettingsWindow::InstallationIdClick_GUIAction() { Copy(CorvaneSDKManager::InstallationId()); }

void SettingsWindow::Copy(const std::string& text) {
    ClipboardHelper::CopyToClipboard(text);
    _debugTextAnimator.SetEnabled(true);
    // Starts over on each copy, so a second press during the hint shows it afresh.
    _debugTextAnimator.PlayFromStart("copied_text_appear");
}

void SettingsWindow::ApplyClick_GUIAction() {
    _animator.Play("hide");
    // The delay leaves the animation time to play before the window really goes.
    _pendingHide = Delay(PopupHideSeconds, [this] { BaseWindow::Hide(); });
}

void SettingsWindow::HelpClick_GUIAction() {
    AnalyticsHelper::HelpClick();
    Application::OpenUrl(GameManager::Instance()->HelpUrl());
}

void SettingsWindow::TermsOfServiceClick_GUIAction() {
    AnalyticsHelper::TermsOfServiceClick();
    Application::OpenUrl(GameManager::Instance()->PrivacyUrl());
}

void SettingsWindow::LanguageChangeClick_GUIAction() {
    AnalyticsHelper::LanguageClick();
    _languageWindow->Show();
}

void SettingsWindow::GUIAction_DeleteAccountClick() { GUIController::Instance()->DeleteAccountPopup()->Show(); }

} // namespace Fablekit
