#pragma once

#include "VemraSDK/UI/Groups/GroupView.h"
#include "VemraSDK/UI/LibraryWindow/BookCell.h"

namespace Fablekit {

enum class PageSizeChangeReason { UpdateElements, OpenLocalizationInfo };

/// A tab page of the library.
class MenuPage : public Component {
public:
    Event<PageSizeChangeReason> PageSizeChanged;

    /// Works out the shelves anew.
    virtual void Init() = 0;
    virtual void UpdateView() = 0;
    virtual void UpdateLocalization() {}

protected:
    using BookIds = std::vector<std::string>;

    static BookIds InCatalogue(BookIds books);
    /// Gives each book cell the book at its index.
    static GroupView::InitAction BookCells(const BookIds& books, const BookAction& onBookClick);
    /// Gives a cell to each book that is in the catalogue, and answers how many those are.
    static int FillShelf(GroupView& shelf, BookIds books, const BookAction& onBookClick);
    static void ShowBookInfo(const std::string& bookId);
};

} // namespace Fablekit
