/*
 * Cells that show a book and report a tap on it. `Init` stores the id and the handler and loads
 * the picture at once, while the texts wait for `UpdateView`, so a filled cell needs both calls.
 */
#include "VemraSDK/UI/LibraryWindow/BookCell.h"

#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/UI/LibraryWindow/BookArt.h"

namespace Fablekit {

void BookCell::Bind(Binder& view) {
    view.Field("title", _title);
    view.Field("icon", _icon);
    view.Action("GUIAction_OnBookClick", [this] { GUIAction_OnBookClick(); });
}

void BookCell::Init(std::string bookId, BookAction onBookClick) {
    _bookId = std::move(bookId);
    _onBookClick = std::move(onBookClick);
    // The id must be stored by now, since `SetIcon` reads it. The call is virtual, which is how a
    // banner gets its wide picture from the same `Init`.
    SetIcon();
}

void BookCell::UpdateView() { _title.SetText(LibraryManager::Instance()->GetStoriesListLocaledText(_bookId)); }

void BookCell::SetIcon() { _icon.SetSprite(LoadBookArt(_bookId, BookArt::Icon)); }

// The handler may refill the list and give this cell another book, so it gets a copy of the id.
void BookCell::GUIAction_OnBookClick() { Invoke(_onBookClick, std::string(_bookId)); }

void BannerCell::Bind(Binder& view) {
    BookCell::Bind(view);
    view.Field("chapterPrice", _chapterPrice);
}

// Does not call the base, so a banner's title is left untouched.
void BannerCell::UpdateView() { _chapterPrice.SetActive(false); }

void BannerCell::SetIcon() { _icon.SetSprite(LoadBookArt(BookId(), BookArt::Banner)); }

void LockableBookCell::Bind(Binder& view) {
    BookCell::Bind(view);
    view.Field("lockImage", _lockImage);
}

// `Init` does not change the lock, so a cell reused for another book keeps its old look until
// `SetLocked` or `SetOpened` is called.
void LockableBookCell::ShowLock(bool locked) const {
    _lockImage.SetActive(locked);
    _icon.SetGrey(locked);
}

} // namespace Fablekit
