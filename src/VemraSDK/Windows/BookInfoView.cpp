/*
 * Fills the book card and acts on its buttons. `Show` stores the book id, and `UpdateView` derives
 * the chapter from it before it sets the icon, the buttons and the texts. While the card is open,
 * a change in the player's book data runs the same update again. Reading goes through an unlock
 * request, whose answer either hides the card and runs the book or brings up a popup.
 */
#include "VemraSDK/Windows/BookInfoView.h"

#include "Core/BookManagement/BookManager.h"
#include "Platform/Base/Strings.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/GirlWindow/GirlOpeners.h"
#include "VemraSDK/UI/LibraryWindow/BookArt.h"
#include "VemraSDK/UI/LibraryWindow/ChapterPlayButton.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/PopupsWindowContainer.h"
#include "VemraSDK/Windows/WebRequestLoader.h"

namespace Fablekit {

void BookInfoView::Bind(Binder& view) {
    CardWindow::Bind(view);
    view.Field("icon", _icon);
    view.Field("title", _title);
    view.Field("chaptersCountText", _chaptersCountText);
    view.Field("description", _description);
    view.Field("author", _author);
    view.Field("topCell", _topCell);
    view.Field("bookButton", _bookButton);
    view.Field("ministoryButton", _ministoryButton);
    view.Field("restartButton", _restartButton);
    view.Field("girlsButton", _girlsButton);
    view.Field("mediaButton", _mediaButton);
    view.Field("mediaNotification", _mediaNotification);
    view.Action("GUIAction_ReadButtonClick", [this] { GUIAction_ReadButtonClick(); });
    view.Action("GUIAction_HideClick", [this] { GUIAction_HideClick(); });
    view.Action("GUIAction_RestartClick", [this] { GUIAction_RestartClick(); });
    view.Action("GUIAction_OpenPhotoLibrary", [this] { GUIAction_OpenPhotoLibrary(); });
}

void BookInfoView::Show(const std::string& bookId) {
    _bookId = bookId;
    // The card is filled before it animates in, so it does not open with the previous book's
    // content.
    UpdateView();
    FollowProgress();
    ShowAnimation();
    AnalyticsHelper::OpenBookInfo("library", bookId);
}

void BookInfoView::Foresee(const std::string& bookId, ComingPictures& coming) const {
    // Has to name the same picture as `UpdateIcon`, or the art prepared here is not the art the
    // card shows.
    coming.Add(_icon, LoadBookArt(bookId, BookArt::ChapterBanner));
}

// A restart may move the book to another chapter under the open card. A new login drops the profile's listeners.
void BookInfoView::FollowProgress() {
    Event<>& changed = PlayerManager::Instance()->PlayerBooksDataWasChanged;
    // `Show` comes here for each book. Without this step every opening would add one more update
    // per change.
    changed.Unsubscribe(this);
    changed.Subscribe(this, [this] {
        // The listener stays on after the card closes. A closed card needs no update, as the next
        // `Show` fills it anew.
        if (IsEnabled() && !IsHiding())
            UpdateView();
    });
}

void BookInfoView::UpdateView() {
    // The chapter comes first, because the price, the restart button and most of the texts depend
    // on it.
    _chapterId = BookManager::Instance()->GetChapterForRunning(_bookId);
    UpdateIcon();
    UpdateButton();
    UpdateText();
}

void BookInfoView::UpdateIcon() {
    const int maxPriority = GameManager::Instance()->LibraryConfiguration.MediumBooksPriority;
    _icon.SetSprite(LoadBookArt(_bookId, BookArt::ChapterBanner));
    _topCell.SetActive(IdList(LibraryManager::Instance()->GetSortedBooks(0, maxPriority)).Contains(_bookId));
}

void BookInfoView::UpdateButton() {
    const LibraryManager* library = LibraryManager::Instance();
    const PlayerManager* player = PlayerManager::Instance();
    const bool isMinistory = library->IsBookMiniStory(_bookId);
    // Exactly one of the two play buttons is on. The book button shows a price of 0, and the
    // ministory button the player's ministory cost until the chapter is available.
    _bookButton->Object().SetActive(!isMinistory);
    _bookButton->UpdatePrice(0);
    _ministoryButton->Object().SetActive(isMinistory);
    _ministoryButton->UpdatePrice(player->ChapterIsAvailable(_chapterId) ? 0 : player->Player()->MinistoriesCost);
    _restartButton.SetActive(player->GetBookState(_bookId, _chapterId) != BookState::BookNotStarted);

    const MediaStatus photos = library->GetBookPhotosStatus(_bookId);
    _girlsButton->Init(_bookId, [this] { Hide(); });
    // A ministory gets no media button, whatever the status of its photos.
    _mediaButton.SetActive(!isMinistory && photos != MediaStatus::none);
    _mediaNotification.SetActive(photos == MediaStatus::discovered);
}

void BookInfoView::UpdateText() {
    const LibraryManager* library = LibraryManager::Instance();
    _title.SetText(library->GetStoriesListLocaledText(_bookId));
    // The title is looked up by book, but description and author by chapter, so these two can
    // change as the reader moves on. Chapter "b_2" would use the key "b_2_descr".
    _description.SetText(library->GetStoriesListLocaledText(_chapterId + "_descr"));
    _author.SetText(library->GetStoriesListLocaledText(_chapterId + "_author"));
    UpdateChaptersText();
}

void BookInfoView::UpdateChaptersText() {
    const LibraryManager* library = LibraryManager::Instance();
    // A ministory shows its chapter's title in the place of a chapter count.
    if (library->IsBookMiniStory(_bookId))
        return _chaptersCountText.SetText(library->GetStoriesListLocaledText(_chapterId + "_title"));
    const int count = library->GetCountChaptersForLocalizedBook(_bookId);
    const BookState state = PlayerManager::Instance()->GetBookState(_bookId, _chapterId);
    // In these two states the text gets the chapter's index and the count, such as 3 and 12. In
    // any other state it gets the count alone.
    const bool inProgress = state == BookState::ChapterNotComplete || state == BookState::ChapterComplete;
    _chaptersCountText.SetText(
        inProgress ? Format(UiText("book_progress_in_chapters"), library->GetChapterIndex(_bookId, _chapterId), count)
                   : Format(UiText("book_chapters_count"), count));
}

void BookInfoView::GUIAction_ReadButtonClick() {
    if (IsHiding())
        return;
    GUIController::Instance()->WebRequestLoader()->Show();
    PlayerManager::Instance()->UnlockChapter(_bookId, _chapterId,
                                             Guard([this](UnlockStatus status) { OnChapterUnlocked(status); }));
}

void BookInfoView::OnChapterUnlocked(UnlockStatus status) {
    // A status other than the two successes and `NotEnoughCurrency` leaves the card open, with no
    // popup from here.
    if (status == UnlockStatus::Success || status == UnlockStatus::SuccessFree) {
        Hide();
        AnalyticsHelper::OpenBook("chapter_view", _bookId);
        // The callback captures nothing, so loading the story does not depend on this card.
        LibraryManager::Instance()->RunBook(
            _bookId, [] { GUIController::Instance()->LoadStory(); }, _chapterId);
    } else if (status == UnlockStatus::NotEnoughCurrency) {
        // The card stays open under the popup, which names gems for a ministory and keys for any
        // other book.
        const auto popups = GUIController::Instance()->PopupsWindow();
        if (LibraryManager::Instance()->IsBookMiniStory(_bookId))
            popups->PopupNotEnoughGems(true);
        else
            popups->PopupNotEnoughKeys(true);
    }
}

// The card is not hidden here. If the restart changes the player's book data, the listener from
// `FollowProgress` redraws it.
void BookInfoView::GUIAction_RestartClick() {
    if (!IsHiding())
        GUIController::Instance()->PopupsWindow()->ShowRestartChapterView(_bookId);
}

void BookInfoView::GUIAction_OpenPhotoLibrary() {
    if (IsHiding())
        return;
    // Hiding comes first and sets the flag tested above, so a second click does not open the
    // photos again.
    Hide();
    GUIController::Instance()->OpenPhotoView(_bookId, {});
}

} // namespace Fablekit
