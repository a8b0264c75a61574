/*
 * Decides whether a tab is rebuilt for a new book or refreshed.
 */
#include "VemraSDK/UI/MediaMessages/MediaMessagesTabBase.h"

#include "VemraSDK/UI/Widgets/ItemsCounter.h"

namespace Fablekit {

void MediaMessagesTabBase::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("itemsCounter", _itemsCounter);
}

void MediaMessagesTabBase::Init(const BookEntity& book, const std::string& bookId) {
    if (bookId == _currentBookId)
        return Refresh();
    // The book and its id are stored first because the derived `Init` reads them.
    _currentBook = book;
    _currentBookId = bookId;
    Init();
    InitLocalizations();
}

} // namespace Fablekit
