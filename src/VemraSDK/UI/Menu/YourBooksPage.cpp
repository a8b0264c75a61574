/*
 * Fills the started, suggested and finished shelves, each from its own query, in Init, while
 * UpdateView only refreshes the groups. The lists are filtered and cut here, then FillShelf drops
 * what the catalogue lacks and answers the count that decides what is shown. The suggested shelf
 * leaves out all books in progress, even those for which the started shelf had no room.
 */
#include "VemraSDK/UI/Menu/YourBooksPage.h"

#include "Core/BookManagement/BookManager.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/PopupsWindowContainer.h"

#include <algorithm>
#include <limits>

namespace Fablekit {
namespace {

// A negative count becomes 0, since cast straight to size_t it would turn into a huge number and
// keep every book.
void KeepFirst(IdList& books, int count) { books.KeepFirst(static_cast<size_t>(std::max(count, 0))); }

// Gives the upper priority bound for suggestions, which is lifted when few books are available:
// with a TopBooksCount of 5, six available books lift it and seven do not.
int MaxSuggestedPriority() {
    const LibraryConfiguration& limits = GameManager::Instance()->LibraryConfiguration;
    const PlayerManager* player = PlayerManager::Instance();
    if (player->IsAllBooksOpened() ||
        std::ssize(GameManager::Instance()->GetAvailableBooks()) <= limits.TopBooksCount + 1)
        return std::numeric_limits<int>::max();
    return player->IsMediumBooksOpened() ? limits.AllBooksPriority : limits.MediumBooksPriority;
}

} // namespace

void YourBooksPage::Bind(Binder& view) {
    view.Field("yourBooksGroup", _yourBooksGroup);
    view.Field("yourBooksEmptyCell", _yourBooksEmptyCell);
    view.Field("topBooksGroup", _topBooksGroup);
    view.Field("finishedBooksGroup", _finishedBooksGroup);
}

void YourBooksPage::Init() {
    InitStartedBooks();
    InitSuggestedBooks();
    InitFinishedBooks();
}

void YourBooksPage::UpdateView() {
    for (const auto& group : {_yourBooksGroup, _topBooksGroup, _finishedBooksGroup})
        group->UpdateView();
}

void YourBooksPage::InitStartedBooks() {
    const LibraryConfiguration& limits = GameManager::Instance()->LibraryConfiguration;
    const IdList available = GameManager::Instance()->GetAvailableBooks();
    IdList books = PlayerManager::Instance()->GetSortedNotCompletedBooks();
    // Comes before the cut, so that a book which is not available takes no place from one that is.
    books.EraseIf([&](const std::string& id) { return !available.Contains(id); });
    KeepFirst(books, limits.StartedBooksMaxCount);

    const int count = FillShelf(*_yourBooksGroup, books, OnClickStartedBook);
    _yourBooksEmptyCell.SetAsLastSibling();
    // With a limit of 1, the cell shows beside no book or one, and goes at two.
    _yourBooksEmptyCell.SetActive(count <= limits.StartedBooksForEmptyCell);
}

void YourBooksPage::InitSuggestedBooks() {
    const IdList started = PlayerManager::Instance()->GetSortedNotCompletedBooks();
    IdList books = LibraryManager::Instance()->GetSortedBooks(0, MaxSuggestedPriority());
    // Also before the cut: with room for three of A, B, C, D and E, and B started, the shelf gets
    // A, C and D.
    books.EraseIf([&](const std::string& id) { return started.Contains(id); });
    KeepFirst(books, GameManager::Instance()->LibraryConfiguration.TopBooksCount);
    _topBooksGroup->Object().SetActive(FillShelf(*_topBooksGroup, books, ShowBookInfo) > 0);
}

void YourBooksPage::InitFinishedBooks() {
    BookIds books = PlayerManager::Instance()->GetSortedCompletedBooks();
    // The book that PlayerManager lists last is shown first.
    std::ranges::reverse(books);
    const int count = FillShelf(*_finishedBooksGroup, books, [](const std::string& bookId) {
        GUIController::Instance()->PopupsWindow()->ShowRestartChapterView(bookId);
    });
    _finishedBooksGroup->Object().SetActive(count > 0);
}

void YourBooksPage::OnClickStartedBook(const std::string& bookId) {
    const PlayerManager* player = PlayerManager::Instance();
    const std::string chapterId = BookManager::Instance()->GetChapterForRunning(bookId);
    // The info opens instead of the story only if all three hold: the chapter is not available, it
    // needs buying and the player has no Vip. If one fails, the book runs from this same chapter.
    if (!player->ChapterIsAvailable(chapterId) && LibraryManager::Instance()->GetNeedBuyChapter(bookId, chapterId) &&
        !player->Player()->Vip)
        return ShowBookInfo(bookId);
    AnalyticsHelper::OpenBook("library", bookId);
    LibraryManager::Instance()->RunBook(
        bookId, [] { GUIController::Instance()->LoadStory(); }, chapterId);
}

} // namespace Fablekit
