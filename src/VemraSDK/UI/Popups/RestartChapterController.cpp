/*
 * Restarts a book's last chapter or the whole book, with the request overlay shown while the
 * player manager works. Init must run before each use: it picks the button form, remembers whether
 * the chapter must be bought and clears the flag that blocks a second restart. That flag is not
 * cleared when a request ends, so the buttons stay blocked until the next Init.
 */
#include "VemraSDK/UI/Popups/RestartChapterController.h"

#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/PopupsWindowContainer.h"
#include "VemraSDK/Windows/WebRequestLoader.h"

namespace Fablekit {

void RestartChapterController::Bind(Binder& view) {
    AnimatedViewBehaviour::Bind(view);
    _restartButtons.Bind(view);
    view.Action("RestartChapter_GUIAction", [this] { RestartChapter_GUIAction(); });
    view.Action("RestartBook_GUIAction", [this] { RestartBook_GUIAction(); });
}

void RestartChapterController::Init(const std::string& bookId) {
    _bookId = bookId;
    _needBuyChapter = _restartButtons.Show(bookId, LibraryManager::Instance()->GetLastChapterTitle(bookId));
    _isRestarting = false;
}

void RestartChapterController::RestartChapter_GUIAction() {
    if (_isRestarting || IsClosing())
        return;
    PlayerManager* player = PlayerManager::Instance();
    // A VIP reader with 0 keys goes ahead for free. Without VIP, 0 keys on a chapter that must be
    // bought leads to the popup, and no request is made.
    const bool costsKey = _needBuyChapter && !player->Player()->Vip;
    if (costsKey && player->Player()->Keys <= 0)
        return GUIController::Instance()->PopupsWindow()->PopupNotEnoughKeys(true);

    _isRestarting = true;
    GUIController::Instance()->WebRequestLoader()->Show();
    // The key is taken only on success, so the other outcomes cost nothing. The cost is the one
    // worked out at the press.
    const Action onSuccess = Guard([this, costsKey] {
        if (costsKey)
            PlayerManager::Instance()->IncrementKeys(-1);
        Close();
    });
    player->ResetLastChapter(_bookId, onSuccess, Guard([this] { Close(); }), Guard([this] { ShowBookInfoAndClose(); }));
}

void RestartChapterController::RestartBook_GUIAction() {
    // The restart flag is set only after confirmation, so declining leaves both buttons usable.
    if (!_isRestarting && !IsClosing())
        GUIController::Instance()->PopupsWindow()->ShowConfirmRestartBookWindow([this] { RestartBookConfirmed(); }, {});
}

void RestartChapterController::RestartBookConfirmed() {
    _isRestarting = true;
    GUIController::Instance()->WebRequestLoader()->Show();
    PlayerManager::Instance()->ResetBook(_bookId, Guard([this] { ShowBookInfoAndClose(); }),
                                         Guard([this] { Close(); }));
}

void RestartChapterController::ShowBookInfoAndClose() {
    GUIController::Instance()->ShowBookInfo(_bookId);
    Close();
}

} // namespace Fablekit
