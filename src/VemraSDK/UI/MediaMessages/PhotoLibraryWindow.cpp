/*
 * Shows one book's photo grid in its own window, refilling it only when the book changes. The
 * "hide" animation comes first, and `OnEndHideAnimation` then hides the window and runs the
 * callback.
 */
#include "VemraSDK/UI/MediaMessages/PhotoLibraryWindow.h"

#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/UI/MediaMessages/MediaMessagesUtility.h"
#include "VemraSDK/UI/MediaMessages/PhotoGrid.h"

namespace Fablekit {

void PhotoLibraryWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("animator", _animator);
    view.Field("photoCells", _photoCells);
    view.Action("Close_GUIAction", [this] { Close_GUIAction(); });
    view.Action("OnEndHideAnimation", [this] { OnEndHideAnimation(); });
}

void PhotoLibraryWindow::Show(const std::string& bookId) {
    const BookEntity* book = LibraryManager::Instance()->GetBookVariantData(bookId);
    // Returns before `_currentBook` changes, so the remembered id still matches the cells.
    if (!book)
        return OnEndHideAnimation();
    // Stores the new id and compares the old one in a single step. The same book only needs its
    // cells redrawn.
    if (std::exchange(_currentBook, bookId) == bookId)
        _photoCells->UpdateView();
    else
        _photoCells->Fill(bookId, book->PhotosPaths.Keys(), MediaPlace::PhotoLibrary,
                          Guard([this] { _photoCells->UpdateView(); }));
    BaseWindow::Show();
    _animator.PlayFromStart("appear");
}

void PhotoLibraryWindow::OnEndHideAnimation() {
    Hide();
    InvokeOnce(onWindowClose);
}

} // namespace Fablekit
