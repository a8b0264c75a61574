/*
 * Fills the view shown at the end of a book with other books to start, and acts on the one choice
 * the reader makes there. The base class calls InitView on each opening, and also when it prepares
 * the view ahead of time. InitView switches everything off and ShowBook turns on what fits the
 * number of other books. Init must supply the finished book's id before that, because it is
 * filtered out of the offer and named on the restart button.
 */
#include "VemraSDK/UI/Popups/BookCompleteBehaviour.h"

#include "Platform/Base/Strings.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/UI/LibraryWindow/BookSelectCell.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/PopupsWindowContainer.h"

#include <limits>

namespace Fablekit {
namespace {

constexpr size_t MaxOfferedBooks = 2;

std::string TitleOf(const std::string& bookId) { return LibraryManager::Instance()->GetStoriesListLocaledText(bookId); }

/// The game configuration lists only books, so the catalogue answers for a mini-story.
bool IsWrittenToItsEnd(const std::string& bookId) {
    const BookEntity* book = LibraryManager::Instance()->GetBook(bookId);
    return GameManager::Instance()->IsBookFinished(bookId) || (book && book->IsMiniStory && book->IsFinished);
}

} // namespace

void BookCompleteBehaviour::Bind(Binder& view) {
    CompletionView::Bind(view);
    view.Field("title", _bookCompleteTitle);
    view.Field("description", _bookCompleteDesc);
    view.Field("restartButton", _restartButton);
    view.Field("restartButtonText", _restartButtonText);
    view.Field("cellTemplate", _cellTemplate);
    view.Field("cells", _cellsParent);
    view.Field("startBookButton", _startBookButton);
    view.Action("GUIAction_StartBook", [this] { GUIAction_StartBook(); });
    view.Action("RestartBook_GUIAction", [this] { RestartBook_GUIAction(); });
    view.Action("Close_GUIAction", [this] { Close_GUIAction(); });
}

// May run twice for one showing, from MakeReady and then from Open, so it starts by undoing what
// an earlier run turned on. Cells are switched off rather than destroyed, and UpdateBookCell
// reuses them.
void BookCompleteBehaviour::InitView() {
    for (const auto& cell : _bookCells)
        cell->Object().SetActive(false);
    _startBookButton.SetActive(false);
    _restartButton.SetActive(false);
    ShowBook();
}

void BookCompleteBehaviour::ShowBook() {
    std::vector<std::string> books = LibraryManager::Instance()->GetSortedBooks(1, std::numeric_limits<int>::max());
    std::erase(books, _completedBookId);
    // With one other book the view offers just that one through the start button, and the restart
    // button stays off.
    if (books.size() == 1)
        return ShowSingleBook(books.front());

    // Five other books fill cells 0 and 1. With none the loop does nothing, and restarting is the
    // only offer besides closing.
    for (size_t index = 0; index < std::min(books.size(), MaxOfferedBooks); ++index)
        UpdateBookCell(index, books[index]);
    _restartButton.SetActive(true);
    _restartButtonText.SetText(Format("{0} «{1}»", UiText("restart"), TitleOf(_completedBookId)));
    const bool finished = IsWrittenToItsEnd(_completedBookId);
    _bookCompleteTitle.SetText(UiText(finished ? "book_complete_title" : "book_complete_not_full_title"));
    _bookCompleteDesc.SetText(UiText(finished ? "book_complete_desc" : "book_complete_not_full_desc"));
}

void BookCompleteBehaviour::ShowSingleBook(const std::string& bookId) {
    UpdateBookCell(0, bookId);
    _bookCompleteTitle.SetText(UiText("book_complete_title"));
    _bookCompleteDesc.SetText(Format(UiText("book_complete_desc_one_book_left"), TitleOf(bookId)));
    // The start button carries no id of its own, so its action reads this field.
    _offeredBookId = bookId;
    _startBookButton.SetActive(true);
}

void BookCompleteBehaviour::UpdateBookCell(size_t index, const std::string& bookId) {
    // Grows the list by at most one cell, so indexes must come in rising order from 0. On a later
    // run index 0 finds the existing cell and just fills it again.
    if (index == _bookCells.size())
        _bookCells.push_back(_cellTemplate.Instantiate<BookSelectCell>(_cellsParent));
    BookSelectCell& cell = *_bookCells[index];
    cell.Object().SetActive(true);
    cell.Init(bookId);
    cell.onCellClick = [this](const std::string& id) { StartBook(id); };
}

void BookCompleteBehaviour::StartBook(const std::string& bookId) {
    // The id is copied into the callback, which runs after the hide delay, when the caller's
    // reference may no longer be valid.
    if (TakeChoice())
        HideThen([bookId] { GUIController::Instance()->ShowBookInfo(bookId); });
}

void BookCompleteBehaviour::RestartBook_GUIAction() {
    if (TakeChoice())
        HideThen([this] { GUIController::Instance()->PopupsWindow()->ShowRestartChapterView(_completedBookId); });
}

void BookCompleteBehaviour::Close_GUIAction() {
    if (TakeChoice())
        HideThen({});
}

} // namespace Fablekit
