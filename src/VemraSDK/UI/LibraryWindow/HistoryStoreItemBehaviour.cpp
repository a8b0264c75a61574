/*
 * Fills a story row and passes its buttons on to analytics, LibraryManager and GUIController. Init
 * stores the book id that the other methods read, so it has to come before them; it then builds
 * the title and calls UpdateView for the sale badge. UpdateView is virtual, so a subclass's
 * version runs within Init too.
 */
#include "VemraSDK/UI/LibraryWindow/HistoryStoreItemBehaviour.h"

#include "Core/BookManagement/BookManager.h"
#include "Platform/Base/Strings.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {

void HistoryStoreItemBehaviour::Bind(Binder& view) {
    view.Field("title", _title);
    view.Field("saleIcon", _saleIcon);
    view.Field("saleText", _saleText);
    view.Action("Run", [this] { Run(); });
    view.Action("ShowInfo_GUIAction", [this] { ShowInfo_GUIAction(); });
}

void HistoryStoreItemBehaviour::Init(const std::string& bookName) {
    const LibraryManager* library = LibraryManager::Instance();
    _historyId = bookName;
    Object().SetName(_historyId);
    const std::string title = library->GetStoriesListLocaledText(_historyId);
    _title.SetText(library->IsBookMiniStory(_historyId) ? title : title + ", " + StateText());
    UpdateView();
}

// Tries the states in order: an inactive book, an unfinished book whose reader has caught up, then
// a chapter title. If GetLastChapterIdForBook gives "b_ch2" and that chapter is complete, the key
// is the next chapter's id plus "_title"; if it is not complete, the key is "b_ch2_title".
std::string HistoryStoreItemBehaviour::StateText() const {
    const LibraryManager* library = LibraryManager::Instance();
    if (!library->BookIsActive(_historyId))
        return UiText("coming_soon");
    std::string chapterId = library->GetLastChapterIdForBook(_historyId);
    if (library->IsBookUnfinishedAndComplete(_historyId) &&
        PlayerManager::Instance()->GetBookState(_historyId, chapterId) == BookState::BookComplete_IsLastChapter)
        return library->GetStoriesListLocaledText(_historyId + "_soon");
    if (BookManager::Instance()->CheckChapterCompleted(_historyId, chapterId) == BookState::ChapterComplete)
        chapterId = library->GetNextChapterForBook(_historyId);
    return library->GetStoriesListLocaledText(chapterId + "_title");
}

void HistoryStoreItemBehaviour::UpdateView() {
    const BookEntity* book = LibraryManager::Instance()->GetBook(_historyId);
    // A missing book, or one that is not a mini-story, counts as a sale of 0, which hides the
    // badge; 30 shows "-30%".
    const int sale = book && book->IsMiniStory ? PlayerManager::Instance()->GetMinistoriesSale() : 0;
    _saleIcon.SetActive(sale > 0);
    if (sale > 0)
        _saleText.SetText(Format("-{0}%", sale));
}

void HistoryStoreItemBehaviour::Run() {
    AnalyticsHelper::OpenBook("library", _historyId);
    LibraryManager::Instance()->RunBook(_historyId, [] { GUIController::Instance()->LoadStory(); });
}

void HistoryStoreItemBehaviour::ShowInfo_GUIAction() { GUIController::Instance()->ShowBookInfo(_historyId); }

bool HistoryStoreItemBehaviour::OwnsFirstChapter() const {
    return PlayerManager::Instance()->ChapterIsAvailable(_historyId + "_ch1");
}

} // namespace Fablekit
