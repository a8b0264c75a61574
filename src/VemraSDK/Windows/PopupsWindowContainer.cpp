/*
 * Opens and closes the app's popups on request, most often by filling one with its texts, count or
 * book and then opening it. Some methods choose first: CompleteChapter picks one of two views by
 * HasMoreToRead, AdsRewardPopupOpen picks a reward popup by the player's RouletteType, and
 * ShowRestartChapterView treats mini-stories apart. ForeseeCompletion makes the same choice as
 * CompleteChapter ahead of time, so that the view is prepared before it is needed.
 */
#include "VemraSDK/Windows/PopupsWindowContainer.h"

#include "Platform/Base/Strings.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Localization/LanguageHelper.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/Popups/BookCompleteBehaviour.h"
#include "VemraSDK/UI/Popups/ChapterCompleteBehaviour.h"
#include "VemraSDK/UI/Popups/NotEnoughPopup.h"
#include "VemraSDK/UI/Popups/RateAppController.h"
#include "VemraSDK/UI/Popups/RestartChapterController.h"
#include "VemraSDK/UI/Popups/RewardPopupController.h"
#include "VemraSDK/UI/Popups/SocialUsedMessage.h"
#include "VemraSDK/Windows/CurrencyBottomWindow.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {
namespace {

// Tells whether the book goes on after the player's last chapter, in the current language. If the
// last chapter is \"5\" and its NextChapter is \"6\", the answer depends on what the library knows
// of \"6\".
bool HasMoreToRead(const std::string& bookId) {
    const LibraryManager* library = LibraryManager::Instance();
    const std::string lastId = library->GetLastChapterId(bookId);
    const InfoChapter* last = library->GetInfoChapter(bookId, lastId);
    // A chapter that names itself as the next one ends the book. A last chapter the library has no
    // information on also counts as the end.
    if (!last || last->NextChapter == lastId)
        return false;
    const InfoChapter* next = library->GetInfoChapter(bookId, last->NextChapter);
    // A next chapter without information counts as more to read; one that is known but lacks the
    // current language does not.
    return !next || next->HasLanguage(LanguageHelper::CurrentLanguage());
}

} // namespace

void PopupsWindowContainer::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("restartChapter", _restartChapterController);
    view.Field("rateApp", _rateAppController);
    view.Field("chapterComplete", _chapterCompleteBehaviour);
    view.Field("bookComplete", _bookCompleteBehaviour);
    view.Field("socialUsed", _socialUsedMessage);
    view.Field("confirmBookRestart", _confirmBookRestart);
    view.Field("notEnoughKeys", _popupNotEnoughKeys);
    view.Field("notEnoughKeysCount", _popupNotEnoughKeysCountText);
    view.Field("notEnoughGems", _popupNotEnoughGems);
    view.Field("notEnoughGemsCount", _popupNotEnoughGemsCountText);
    view.Field("rewardPopup", _rewardPopupController);
    view.Field("energyRewardPopup", _energyRewardPopupController);
}

void PopupsWindowContainer::PopupNotEnoughGems(bool show) {
    if (!show)
        return _popupNotEnoughGems->Close();
    // The balance is read anew at each opening, which needs a loaded player. Closing returns above
    // and so works without one.
    _popupNotEnoughGemsCountText.SetText(Strings::From(PlayerManager::Instance()->Player()->Crystals));
    _popupNotEnoughGems->Open();
}

void PopupsWindowContainer::PopupNotEnoughGems(bool show, Action onClose) {
    PopupNotEnoughGems(show);
    if (show)
        _popupNotEnoughGems->Open(std::move(onClose));
}

void PopupsWindowContainer::PopupNotEnoughKeys(bool show) {
    if (!show)
        return _popupNotEnoughKeys->Close();
    _popupNotEnoughKeysCountText.SetText(Strings::From(PlayerManager::Instance()->Player()->Keys));
    _popupNotEnoughKeys->Open();
}

void PopupsWindowContainer::RewardPopupOpen(const std::string& title, const std::string& text, int count,
                                            bool isRewardIconActive, Action action) {
    _rewardPopupController->Init(title, text, count, isRewardIconActive, std::move(action));
    _rewardPopupController->Open();
}

void PopupsWindowContainer::EnergyRewardPopupOpen(const std::string& title, const std::string& text, int count,
                                                  bool isRewardIconActive, Action action) {
    _energyRewardPopupController->Init(title, text, count, isRewardIconActive, std::move(action));
    _energyRewardPopupController->Open();
}

void PopupsWindowContainer::SubscriptionCrystalsPopupOpen(int count, Action action) {
    RewardPopupOpen(UiText("popup_subs_reward_header_text"), UiText("popup_subs_reward_complete_descr_text"), count,
                    true, std::move(action));
}

// Serves the free daily reward as well, which RewardWindow shows through it. A RouletteType of 2
// gives the energy popup and any other value the ordinary one; the player must be loaded, as the
// type is read from it.
void PopupsWindowContainer::AdsRewardPopupOpen(int count, Action action) {
    const std::string title = UiText("popup_bonus_reward_header_text");
    const std::string text = UiText("popup_bonus_reward_complete_descr_text");
    if (PlayerManager::Instance()->Player()->RouletteType == EnergyRewardsRouletteType)
        EnergyRewardPopupOpen(title, text, count, true, std::move(action));
    else
        RewardPopupOpen(title, text, count, true, std::move(action));
}

// Closes both popups, so a caller of AdsRewardPopupOpen need not know which of the two was chosen.
void PopupsWindowContainer::RewardPopupClose() {
    _energyRewardPopupController->Close();
    _rewardPopupController->Close();
}

void PopupsWindowContainer::CompleteChapter(const std::string& bookId) {
    if (HasMoreToRead(bookId))
        ShowChapterComplete(bookId);
    else
        ShowBookComplete(bookId);
}

// Uses the same test as CompleteChapter, so the view made ready is the one that will open as long
// as the answer stays the same. If it changes in between, nothing breaks, because the Show methods
// call Init again on the view they open.
void PopupsWindowContainer::ForeseeCompletion(const std::string& bookId, ComingPictures& coming) const {
    if (HasMoreToRead(bookId)) {
        coming.AddBuiltIn(_chapterCompleteBehaviour->Object());
        // The view gets its book before MakeReady, so that what is prepared belongs to this book.
        _chapterCompleteBehaviour->Init(bookId);
        _chapterCompleteBehaviour->MakeReady();
    } else {
        coming.AddBuiltIn(_bookCompleteBehaviour->Object());
        _bookCompleteBehaviour->Init(bookId);
        _bookCompleteBehaviour->MakeReady();
    }
}

void PopupsWindowContainer::ShowBookComplete(const std::string& bookId) {
    _bookCompleteBehaviour->Init(bookId);
    _bookCompleteBehaviour->Open();
}

void PopupsWindowContainer::ShowChapterComplete(const std::string& bookId) {
    _chapterCompleteBehaviour->Init(bookId);
    _chapterCompleteBehaviour->Open();
}

void PopupsWindowContainer::CloseChapterComplete() { _chapterCompleteBehaviour->Close(); }

// The end of a chapter may have opened either view, so both are asked.
bool PopupsWindowContainer::IsChapterCompletionPopupActive() const {
    return _chapterCompleteBehaviour->IsActive() || _bookCompleteBehaviour->IsActive();
}

void PopupsWindowContainer::ShowRestartChapterView(const std::string& bookId) {
    // A mini-story gets a yes-or-no question in place of the restart view. Agreeing resets its
    // last chapter, with the book's card passed on as the callback; cancelling has no action of
    // its own.
    if (LibraryManager::Instance()->IsBookMiniStory(bookId)) {
        // The id is captured by value here and in the lambda below, since both run after this
        // method has returned and the caller's string may be gone.
        const Action showCard = [bookId] { GUIController::Instance()->ShowBookInfo(bookId); };
        return ShowConfirmRestartBookWindow(
            [=] { PlayerManager::Instance()->ResetLastChapter(bookId, {}, {}, showCard); }, {});
    }
    _restartChapterController->Init(bookId);
    // Reached only for books that are not mini-stories; the balance is put on screen before the
    // restart view opens.
    GUIController::Instance()->CurrencyWindow()->ShowCurrency(true);
    _restartChapterController->Open();
}

void PopupsWindowContainer::ShowConfirmRestartBookWindow(Action onSuccess, Action onCancel) {
    _confirmBookRestart->OpenWithCallbacks(std::move(onSuccess), std::move(onCancel));
}

void PopupsWindowContainer::ShowSocialUsedWindow(SocialType socialType, Action onAcceptCallback) {
    _socialUsedMessage->Show(socialType, std::move(onAcceptCallback));
}

void PopupsWindowContainer::HideSocialUsedWindow() { _socialUsedMessage->Hide(); }

// Makes no check of its own and goes straight to the controller.
void PopupsWindowContainer::ShowRateAppIfCan() { _rateAppController->Open(); }

} // namespace Fablekit
