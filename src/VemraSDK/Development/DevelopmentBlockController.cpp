/*
 * Connects the developer panel's named actions to the managers that carry them out. The view
 * triggers the actions registered in `Bind`, and each handler passes the work straight on, keeping
 * no state besides the sheet. The sheet's visibility depends on a player being present, which the
 * tutorial actions also need.
 */
#include "VemraSDK/Development/DevelopmentBlockController.h"

#include "Core/BookManagement/BookManager.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Storage/Preferences.h"
#include "VemraSDK/Development/DevActionsManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Tutorial/TutorialController.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/MessagesWindow.h"

namespace Fablekit {

void DevelopmentBlockController::Bind(Binder& view) {
    view.Field("sheet", _sheet);
    view.Action<bool>("ShowSheet", [this](bool show) { ShowSheet(show); });
    view.Action("GUIAction_ResetTutorial", [this] { GUIAction_ResetTutorial(); });
    view.Action("GUIAction_StartTutorial", [this] { GUIAction_StartTutorial(); });
    view.Action("ErrorMessageTest_GUIAction", [this] { ErrorMessageTest_GUIAction(); });
    view.Action("ClearPreferences_GUIAction", [this] { ClearPreferences_GUIAction(); });
    view.Action("CompleteCurrentChapterTest_GUIAction", [this] { CompleteCurrentChapterTest_GUIAction(); });
    view.Action("ClearServerData_GUIAction", [this] { ClearServerData_GUIAction(); });
    view.Action("RequestResource_GUIAction", [this] { RequestResource_GUIAction(); });
    view.Action("ChangeRouletteType_GUIAction", [this] { ChangeRouletteType_GUIAction(); });
}

void DevelopmentBlockController::ShowSheet(bool show) {
    // A request to show is ignored while there is no player, and a request to hide always works.
    // Reading the state back below means the texts are localized only when the sheet has really
    // been switched on.
    _sheet.SetActive(show && PlayerManager::Instance()->HasPlayer());
    if (_sheet.ActiveSelf())
        LocalizationUIController(_sheet).SetLocalizationTexts();
}

void DevelopmentBlockController::GUIAction_ResetTutorial() {
    PlayerManager::Instance()->Player()->CompletedTutorialType = 0;
}

void DevelopmentBlockController::GUIAction_StartTutorial() {
    // Progress is set back to 0 before the start, so the tutorial begins with no completed step on
    // record.
    GUIAction_ResetTutorial();
    TutorialController::Instance()->Editor_StartTutorial();
}

void DevelopmentBlockController::ErrorMessageTest_GUIAction() {
    const Ref<MessagesWindow> messages = GUIController::Instance()->MessagesWindow();
    // The callback holds its own copy of the reference, because it runs after this method has
    // returned. The window is set up before it is opened.
    messages->ErrorMessage_Setup("Error message", "This is test error", "OK",
                                 [messages] { messages->ErrorMessage_Close(); });
    messages->ErrorMessage_Open();
}

void DevelopmentBlockController::ClearPreferences_GUIAction() {
    Preferences::DeleteAll();
    Application::Quit();
}

void DevelopmentBlockController::CompleteCurrentChapterTest_GUIAction() {
    // Without saved data for the book there is nothing to complete, and the button does nothing.
    if (BookManager::Instance()->SavedDataForBook())
        BookManager::Instance()->CompleteChapter();
}

void DevelopmentBlockController::ClearServerData_GUIAction() { DevActionsManager::Instance()->ClearServerData(); }
void DevelopmentBlockController::RequestResource_GUIAction() { DevActionsManager::Instance()->RequestResource(); }

} // namespace Fablekit
