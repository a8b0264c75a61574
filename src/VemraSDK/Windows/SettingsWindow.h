#pragma once

#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

class LanguageCell;
class LanguageWindow;

/// Sound, language, the help and privacy links, the reader's id and the deletion of their account.
class SettingsWindow : public BaseWindow {
public:
    void Show() override;
    void InitLocalizations() override;

    void IdClick_GUIAction();
    void InstallationIdClick_GUIAction();
    void ApplyClick_GUIAction();
    void HelpClick_GUIAction();
    /// Opens the privacy address.
    void TermsOfServiceClick_GUIAction();
    void LanguageChangeClick_GUIAction();
    void GUIAction_DeleteAccountClick();

protected:
    void Bind(Binder& view) override;
    void Awake() override;

private:
    void UpdateUserId();
    void UpdateLanguage();
    void Copy(const std::string& text);

    Animator _animator;
    Animator _debugTextAnimator;
    Text _debugUidText;
    Ref<LanguageCell> _currentLanguageCell;
    Ref<LanguageWindow> _languageWindow;
    SceneObject _languageCellContainer;
    RoutineHandle _pendingHide;
};

} // namespace Fablekit
