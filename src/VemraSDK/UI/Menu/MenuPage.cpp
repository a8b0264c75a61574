/*
 * Turns lists of book ids into shelf cells, with FillShelf joining the catalogue filter and the
 * cell setup.
 */
#include "VemraSDK/UI/Menu/MenuPage.h"

#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {

MenuPage::BookIds MenuPage::InCatalogue(BookIds books) {
    std::erase_if(books, [](const std::string& id) { return !LibraryManager::Instance()->GetBook(id); });
    return books;
}

GroupView::InitAction MenuPage::BookCells(const BookIds& books, const BookAction& onBookClick) {
    // The list and the action are captured by value, so this still works once the caller's own are
    // gone.
    return [books, onBookClick](int index, Ref<GroupCell> cell) {
        if (const Ref<BookCell> bookCell = cell.As<BookCell>()) {
            bookCell->Object().SetName(books[index]);
            bookCell->Init(books[index], onBookClick);
        }
    };
}

int MenuPage::FillShelf(GroupView& shelf, BookIds books, const BookAction& onBookClick) {
    // Filtered before counting: of four ids with one unknown, three cells are made, and each index
    // still matches its book.
    books = InCatalogue(std::move(books));
    const int count = static_cast<int>(books.size());
    shelf.Init(count, BookCells(books, onBookClick));
    return count;
}

void MenuPage::ShowBookInfo(const std::string& bookId) { GUIController::Instance()->ShowBookInfo(bookId); }

} // namespace Fablekit
