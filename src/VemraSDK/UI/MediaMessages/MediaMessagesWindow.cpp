/*
 * Opens a book's media on the tab that deserves attention and closes in two steps. `Show` hands
 * the book to the tabs and the ids to the badges, then picks the tab. Closing only starts the
 * "hide" animation; the view's `OnEndHideAnimation` action does the actual hiding and runs the
 * close callback.
 */
#include "VemraSDK/UI/MediaMessages/MediaMessagesWindow.h"

#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/UI/MediaMessages/AvailableItemsCounter.h"
#include "VemraSDK/UI/MediaMessages/MediaMessagesTabBase.h"
#include "VemraSDK/UI/MediaMessages/MediaMessagesTabSwitcher.h"
#include "VemraSDK/UI/MediaMessages/MediaMessagesUtility.h"

namespace Fablekit {

void MediaMessagesWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("animator", _animator);
    view.Field("tabSwitcher", _tabSwitcher);
    view.Field("tabScreens", _tabScreens);
    view.Field("availableItemsCounters", _availableItemsCounters);
    view.Action("Close_GUIAction", [this] { Close_GUIAction(); });
    view.Action("OnEndHideAnimation", [this] { OnEndHideAnimation(); });
}

void MediaMessagesWindow::Show(const std::string& bookId, TabType tabType) {
    _animator.PlayFromStart("appear");
    const BookEntity* book = LibraryManager::Instance()->GetBookVariantData(bookId);
    // A missing book ends like a normal close, so whoever waits on `onWindowClose` is still
    // called.
    if (!book)
        return OnEndHideAnimation();
    // Has to come before `SwitchTo`, because showing a tab can read the book it was given.
    for (const auto& tab : _tabScreens)
        tab->Init(*book, bookId);

    const std::vector<std::string> photoIds = book->PhotosPaths.Keys();
    const std::vector<std::string> audioIds = book->AudioMessagesPaths.Keys();
    for (const auto& counter : _availableItemsCounters)
        counter->Init(photoIds, audioIds);
    // Photos come before audio. With one photo and two audio messages discovered, the photo tab
    // opens even if audio was asked for; with none of either, the requested tab stands.
    if (MediaMessagesUtility::GetPhotoCountOfStatus(photoIds, MediaStatus::discovered) > 0)
        tabType = TabType::Photo;
    else if (MediaMessagesUtility::GetAudioMessagesCountOfStatus(audioIds, MediaStatus::discovered) > 0)
        tabType = TabType::Audio;
    _tabSwitcher->SwitchTo(tabType);
    BaseWindow::Show();
}

// The tabs are closed only while the window is enabled, as closing them also sends their
// analytics.
void MediaMessagesWindow::Hide() {
    // A hidden window runs on, and so would a message that is playing in it.
    if (IsEnabled())
        _tabSwitcher->CloseAll();
    BaseWindow::Hide();
}

void MediaMessagesWindow::InitLocalizations() {
    BaseWindow::InitLocalizations();
    for (const auto& tab : _tabScreens)
        tab->InitLocalizations();
}

void MediaMessagesWindow::Close_GUIAction() { _animator.PlayFromStart("hide"); }

void MediaMessagesWindow::OnEndHideAnimation() {
    Hide();
    InvokeOnce(onWindowClose);
}

} // namespace Fablekit
