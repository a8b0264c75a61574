/*
 * Ends a chapter by either saving it as complete or resetting it, behind the request overlay. Both
 * buttons pass through TakeChoice, so the first press wins and the other does nothing until the
 * view is opened again. Each request gets the same ending for all its callbacks, so the view hides
 * however the request turns out.
 */
#include "VemraSDK/UI/Popups/ChapterCompleteBehaviour.h"

#include "Core/Tools/VemraLogger.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/WebRequestLoader.h"

namespace Fablekit {

void ChapterCompleteBehaviour::Bind(Binder& view) {
    CompletionView::Bind(view);
    _restartButtons.Bind(view);
    view.Action("ContinueClick_GUIAction", [this] { ContinueClick_GUIAction(); });
    view.Action("RestartClick_GUIAction", [this] { RestartClick_GUIAction(); });
}

void ChapterCompleteBehaviour::InitView() {
    _restartButtons.Show(_bookId, LibraryManager::Instance()->GetCurrentChapterTitle());
}

void ChapterCompleteBehaviour::ContinueClick_GUIAction() {
    if (!TakeChoice())
        return;
    VemraLogger::Log("ContinueClick_GUIAction " + _bookId);
    GUIController::Instance()->WebRequestLoader()->Show();
    const Action onEnd = Guard([this] {
        GUIController::Instance()->WebRequestLoader()->Hide();
        HideThen({});
    });
    PlayerManager::Instance()->SaveChapterIsComplete(_bookId, onEnd, onEnd);
    // Called right after the request is issued, without waiting for onEnd, which hides the overlay
    // and this view.
    GUIController::Instance()->ShowBookInfo(_bookId);
}

void ChapterCompleteBehaviour::RestartClick_GUIAction() {
    if (TakeChoice())
        ResetLastChapter();
}

void ChapterCompleteBehaviour::ResetLastChapter() {
    // Copied before the request, so the book shown at the end is the one that was reset, even if
    // the current book changes meanwhile.
    const std::string bookId = LibraryManager::Instance()->CurrentBookId;
    GUIController::Instance()->WebRequestLoader()->Show();
    const Action onEnd =
        Guard([this, bookId] { HideThen([bookId] { GUIController::Instance()->ShowBookInfo(bookId); }); });
    PlayerManager::Instance()->ResetLastChapter(bookId, onEnd, onEnd, onEnd);
}

} // namespace Fablekit
