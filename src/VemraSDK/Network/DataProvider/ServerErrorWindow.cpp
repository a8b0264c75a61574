/*
 * Turns four server statuses into a message window whose button closes it and runs the login
 * again. A table holds the text keys and the message kind for each status. Both the query and the
 * display search it by status, so a status without a row opens nothing.
 */
#include "VemraSDK/Network/DataProvider/ServerErrorWindow.h"

#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/MessagesWindow.h"
#include "VemraSDK/Windows/PreloaderWindow.h"

#include <algorithm>

namespace Fablekit {

namespace {

struct ErrorTexts {
    GameServerStatus Status;
    const char* TitleKey;
    const char* TextKey;
    const char* ButtonKey;
    E_UiMessageType Kind;
};

// Each status may have one row, as the search stops at the first match.
constexpr ErrorTexts Windows[] = {
    {GameServerStatus::ServerIsOnMaintenance, "maintenance", "maintenance_text", "retry", E_UiMessageType::Maintenance},
    {GameServerStatus::UserBanned, "user_was_banned", "user_was_banned_text", "retry", E_UiMessageType::UserBanned},
    {GameServerStatus::AccountUsedInAnotherDevice, "error_account_used_title", "error_account_used_desc", "ok_text",
     E_UiMessageType::AccountUsedElsewhere},
    {GameServerStatus::AnotherServerError, "network_error", "network_error_text", "retry", E_UiMessageType::Error},
};

void RetryLogin(GameServerStatus serverStatus) {
    // `EraseSocial` must come before `RetryAuth`, so that the new login starts after it.
    if (serverStatus == GameServerStatus::AccountUsedInAnotherDevice)
        PlayerManager::Instance()->EraseSocial();
    GUIController::Instance()->MessagesWindow()->ErrorMessage_Close();
    GameManager::Instance()->RetryAuth();
}

} // namespace

bool HasServerErrorWindow(GameServerStatus serverStatus) {
    return std::ranges::find(Windows, serverStatus, &ErrorTexts::Status) != std::end(Windows);
}

void ShowServerErrorWindow(GameServerStatus serverStatus) {
    const auto texts = std::ranges::find(Windows, serverStatus, &ErrorTexts::Status);
    // Without a match `texts` points past the last row and must not be read.
    if (texts == std::end(Windows))
        return;
    GUIController::Instance()->MainPreloader()->Show();
    const auto messages = GUIController::Instance()->MessagesWindow();
    // The lambda copies the status, as the button is pressed after this call has returned.
    messages->ErrorMessage_Setup(
        {texts->TitleKey, texts->TextKey, texts->ButtonKey}, [serverStatus] { RetryLogin(serverStatus); }, {},
        texts->Kind);
    messages->ErrorMessage_Open();
}

} // namespace Fablekit
