/*
 * Takes the reader through a book's chapters: unlocking, starting, completing and restarting them.
 * StartBook buys a missing chapter through UnlockChapter before it asks the server to start;
 * SaveChapterIsComplete moves the save on through ToNextChapter where it can, and uploads it with
 * SaveAsCompletedOnly. Both resets pass through BeginRestart and end in ClearBook or ClearChapter.
 * The methods share the book's save entity, which they edit in place and then announce with
 * StoredSaveChanged, and they look it up again when a reply arrives. Mini stories skip the server
 * for starting, completing and restarting, but not for buying.
 */
#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/Math.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Network/DataProvider/GameServerDataProvider.h"
#include "VemraSDK/Player/Parsers/PlayerParser.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Player/RequestOverlay.h"

namespace Fablekit {

namespace {

LibraryManager& Library() { return *LibraryManager::Instance(); }
GameServerDataProvider& Server() { return *GameServerDataProvider::Instance(); }

void HideOverlayThen(const Action& action) {
    RequestOverlay::Hide();
    Invoke(action);
}

// A chapter that was free or already owned is as good as a bought one for going on.
// NotEnoughCurrency and Failure are not.
bool IsUnlocked(UnlockStatus status) {
    return status == UnlockStatus::Already || status == UnlockStatus::Success || status == UnlockStatus::SuccessFree;
}

void UnlockWardrobeInBook(const std::string& bookId) {
    // A standard exception is logged and swallowed here, so trouble with the wardrobe cannot
    // interrupt a purchase, a move to the next chapter or a restart.
    try {
        Library().UnlockWardrobeInBook(bookId);
    } catch (const std::exception& error) {
        VemraLogger::LogError("UnlockWardrobeInBook error", error);
    }
}

// The strings are taken by value because callers pass fields of the same save. ToNextChapter hands
// over save->LastPartId as the parent: the copy keeps the old part even though LastPartId is reset
// here.
void MoveToChapterStart(StorySaveDataEntity& save, std::string chapterId, std::string parentPartId) {
    save.LastStepId = 0;
    save.LastChapterId = std::move(chapterId);
    save.ParentPartId = std::move(parentPartId);
    save.LastPartId = PlayerManager::PART_DEFAULT;
    save.ChapterProgress = 0;
}

} // namespace

void PlayerManager::UnlockChapter(std::string bookId, std::string chapterId, UnlockAction action) {
    RequestOverlay::ShowWithSpinner();
    // Taken before the request leaves. Only a chapter that turned up while the request was out
    // turns Failed into Error_AlreadyOwned; one that was available from the start leaves the
    // failure as it is.
    const bool wasAvailable = ChapterIsAvailable(chapterId);
    const auto onReply = [=, this](ClientResult result, const JsonNode&) {
        // The server's profile, read after a reply that was lost, holds it.
        if (result == ClientResult::Failed && !wasAvailable && ChapterIsAvailable(chapterId))
            result = ClientResult::Error_AlreadyOwned;
        UnlockChapterAction(bookId, chapterId, result, action);
    };
    // Mini stories are bought for crystals whatever the keys setting. Other books use keys where
    // these are enabled, and the plain purchase otherwise.
    if (Library().IsBookMiniStory(bookId))
        Server().BuyChapterForCrystals(onReply, chapterId);
    else if (GameManager::Instance()->EnabledKeys())
        Server().BuyChapterForKeys(onReply, chapterId);
    else
        Server().BuyChapter(onReply, chapterId);
}

// Sorts the reply into three ways: a real purchase goes to ChapterWasBought, an owned or free
// chapter is added without purchase analytics and reported as SuccessFree, and anything else ends
// in a failure status with the player's chapters untouched.
void PlayerManager::UnlockChapterAction(const std::string& bookId, const std::string& chapterId, ClientResult result,
                                        const UnlockAction& action) {
    if (result == ClientResult::Success)
        return ChapterWasBought(bookId, chapterId, action);
    if (result != ClientResult::Error_AlreadyOwned && result != ClientResult::Success_ChapterIsFree) {
        RequestOverlay::Hide();
        return Invoke(action, result == ClientResult::Error_NotEnoughKeys ? UnlockStatus::NotEnoughCurrency
                                                                          : UnlockStatus::Failure);
    }
    UnlockWardrobeInBook(bookId);
    Player()->AvailableChapters.push_back(chapterId);
    RequestOverlay::Hide();
    Invoke(action, UnlockStatus::SuccessFree);
    PlayerBooksDataWasChanged();
}

void PlayerManager::ChapterWasBought(const std::string& bookId, const std::string& chapterId,
                                     const UnlockAction& action) {
    // Added before the analytics, because LevelUp reports the size of this list with the new
    // chapter counted.
    Player()->AvailableChapters.push_back(chapterId);
    // The cost is negated because this reports spending: a cost of 30 is sent as -30. It reaches
    // analytics only; the crystal balance itself is not reduced here.
    if (Library().IsBookMiniStory(bookId))
        AnalyticsHelper::AccrualCrystals(Negated(Player()->MinistoriesCost), CurrencyAccrualType::BuyMiniStory);
    AnalyticsHelper::LevelUp(static_cast<int>(Player()->AvailableChapters.size()), Player()->Keys, Player()->Crystals);
    AnalyticsHelper::InAppPurchases(chapterId, InAppPurchasesType::chapter, 1);
    UnlockWardrobeInBook(bookId);
    RequestOverlay::Hide();

    // An existing save jumps to the start of the bought chapter, losing its old position, and the
    // handler waits for the upload to end. Without a save there is nothing to upload, so the
    // handler is called at once.
    if (const auto save = GetBookSaveData(bookId)) {
        MoveToChapterStart(*save, chapterId, PART_DEFAULT);
        StoredSaveChanged(bookId);
        // The chapter is paid for, whatever becomes of the save.
        const auto onEnd = [this, action] {
            Invoke(action, UnlockStatus::Success);
            PlayerBooksDataWasChanged();
        };
        // The same callback serves both outcomes, so a failed upload is still reported as Success.
        SaveBookProgress(bookId, *save, onEnd, onEnd);
    } else {
        Invoke(action, UnlockStatus::Success);
    }
    // The method subtracts no cost from the local balances; this request fetches the server's
    // figures instead. It does not wait for the upload above, and its result is only logged.
    CheckCurrency([] { VemraLogger::Log("Silent check currency after by chapter OK"); },
                  [] { VemraLogger::Log("Silent check currency after by chapter FAIL"); });
}

void PlayerManager::StartBook(std::string bookId, std::string chapterId, Action onSuccess, Action onFailure) {
    RequestOverlay::ShowWithSpinner();
    VemraLogger::Log("StartBook " + bookId + " chapter " + chapterId);
    // An unknown book ends here, before anything can be bought for it.
    if (!Library().GetBook(bookId))
        return HideOverlayThen(onFailure);
    if (ChapterIsAvailable(chapterId))
        return StartBook_Request(bookId, chapterId, onSuccess, onFailure);
    UnlockChapter(bookId, chapterId, [=, this](UnlockStatus status) {
        // The failure branch calls the handler directly because UnlockChapterAction has already
        // hidden the overlay by the time it reports a status.
        if (IsUnlocked(status))
            StartBook_Request(bookId, chapterId, onSuccess, onFailure);
        else
            Invoke(onFailure);
    });
}

void PlayerManager::StartBook_Request(const std::string& bookId, const std::string& chapterId, Action onSuccess,
                                      Action onFailure) {
    const auto onStarted = [=, this](bool isNew) {
        // The event names the book's first chapter rather than the requested one, since it marks
        // the start of a new book.
        if (isNew)
            AnalyticsHelper::ChapterStartEvent(bookId, Library().GetFirstChapterIdForBook(bookId));
        SendBookAnalytics(bookId);
        HideOverlayThen(onSuccess);
    };
    // A mini story counts as new on each start and returns before the request, so LastBookId keeps
    // naming the last ordinary book started here.
    if (Library().IsBookMiniStory(bookId))
        return onStarted(true);

    const auto onReply = [=, this](ClientResult result) {
        // Both results mean that the book was started; Success_StartNewBook also tells that it is
        // new, which decides the event in onStarted.
        if (result != ClientResult::Success && result != ClientResult::Success_StartNewBook)
            return HideOverlayThen(onFailure);
        Player()->LastBookId = bookId;
        onStarted(result == ClientResult::Success_StartNewBook);
    };
    Server().UserStartBook(onReply, bookId, chapterId);
}

// Asks the server to accept the save's current chapter as finished and records it locally only
// afterwards. The save is not moved on here: that is the work of SaveChapterIsComplete.
void PlayerManager::CompleteChapter(std::string bookId, Action onSuccess, Action onFailure) {
    RequestOverlay::ShowInvisible();
    const auto save = GetBookSaveData(bookId);
    if (!save)
        return HideOverlayThen(onFailure);

    const auto onReply = [=, this](ClientResult result) {
        const bool completeBook = result == ClientResult::Success_BookComplete;
        const bool isAccepted = completeBook || result == ClientResult::Success_ChapterComplete;
        // The order matters: AddLastChapterToCompleted changes the save, so it must run only for
        // an accepted reply. It returns false if the save disappeared while the request was out,
        // and that too ends as a failure.
        if (!isAccepted || !AddLastChapterToCompleted(bookId, completeBook))
            return HideOverlayThen(onFailure);
        SendBookAnalytics(bookId);
        Invoke(onSuccess);
    };
    // For a mini story the callback is run directly with a finished book, so one chapter completed
    // closes the whole story.
    if (Library().IsBookMiniStory(bookId))
        onReply(ClientResult::Success_BookComplete);
    else
        Server().UserCompleteLastChapter(onReply, bookId, save->LastChapterId);
}

bool PlayerManager::AddLastChapterToCompleted(const std::string& bookId, bool completeBook) {
    const auto save = GetBookSaveData(bookId);
    if (!save)
        return false;
    AnalyticsHelper::ChapterEndEvent(bookId, save->LastChapterId);
    Player()->FinishedChapters.TryAdd(save->LastChapterId);
    // The flag is only ever raised here. A false completeBook leaves an earlier true in place;
    // ClearChapter is what lowers it.
    if (completeBook)
        save->BookComplete = true;
    save->CompletedChapters->TryAdd(save->LastChapterId);
    // The value 1 marks the chapter as finished, and ToNextChapter tests for exactly this when no
    // later chapter exists.
    save->ChapterProgress = 1;
    StoredSaveChanged(bookId);
    return true;
}

// Decides where the save goes after a finished chapter. If the next one is available, the save
// moves there; if it needs no purchase, it is unlocked first; if it is unknown or must be bought,
// the save stays where it is and is only uploaded.
void PlayerManager::SaveChapterIsComplete(std::string bookId, Action onSuccess, Action onFailure) {
    RequestOverlay::ShowWithSpinner();
    if (!Library().GetBook(bookId) || !GetBookSaveData(bookId))
        return HideOverlayThen(onFailure);

    const std::string nextChapter = Library().GetNextChapterForBook(bookId);
    if (ChapterIsAvailable(nextChapter))
        return ToNextChapter(bookId, onSuccess, onFailure, nextChapter);
    const InfoChapter* info = Library().GetInfoChapter(bookId, nextChapter);
    if (!info || info->NeedBuy)
        return SaveAsCompletedOnly(bookId, onSuccess, onFailure, nextChapter);
    UnlockChapter(bookId, nextChapter, [=, this](UnlockStatus status) {
        // A failed unlock does not fail the whole call: the finished chapter is still uploaded,
        // and the caller's handlers then report on that upload.
        if (IsUnlocked(status))
            ToNextChapter(bookId, onSuccess, onFailure, nextChapter);
        else
            SaveAsCompletedOnly(bookId, onSuccess, onFailure, nextChapter);
    });
}

void PlayerManager::ToNextChapter(const std::string& bookId, Action onSuccess, Action onFailure,
                                  const std::string& nextChapter) {
    if (const auto save = GetBookSaveData(bookId)) {
        // The last published chapter is its own successor. It stays finished, so that a new chapter follows it.
        const bool staysFinished = nextChapter == save->LastChapterId && save->ChapterProgress == 1;
        MoveToChapterStart(*save, nextChapter, save->LastPartId);
        if (staysFinished)
            save->ChapterProgress = 1;
        StoredSaveChanged(bookId);
        UnlockWardrobeInBook(bookId);
    }
    SaveAsCompletedOnly(bookId, std::move(onSuccess), std::move(onFailure), nextChapter);
}

// Uploads the save in whatever state it is in, so it also serves as the last step after
// ToNextChapter has moved the save. A save that is missing ends in onFailure.
void PlayerManager::SaveAsCompletedOnly(const std::string& bookId, Action onSuccess, Action onFailure,
                                        const std::string& nextChapter) {
    const auto save = GetBookSaveData(bookId);
    if (!save)
        return HideOverlayThen(onFailure);

    const auto onSaved = [=, this] {
        RequestOverlay::Hide();
        AnalyticsHelper::ChapterStartEvent(bookId, nextChapter);
        Invoke(onSuccess);
        PlayerBooksDataWasChanged();
    };
    // The books event is raised after a failed upload too, because the local save may already have
    // moved to another chapter.
    SaveBookProgress(bookId, *save, onSaved, [this, onFailure] {
        HideOverlayThen(onFailure);
        PlayerBooksDataWasChanged();
    });
}

// The server decides how much is cleared. If only the chapter is, onSuccess runs; if the whole
// book is, onClearBook runs. A mini story is cleared as a whole and so also ends in onClearBook.
void PlayerManager::ResetLastChapter(std::string bookId, Action onSuccess, Action onFailure, Action onClearBook) {
    const auto onReply = [=, this](ClientResult result, const JsonNode& reply) {
        // Looked up anew, since the save could have gone or been replaced while the request was
        // out.
        const auto save = GetBookSaveData(bookId);
        if (save && result == ClientResult::Success_ProgressWasClearedForChapter)
            return ClearChapter(bookId, *save, reply, onSuccess);
        if (!save || result != ClientResult::Success_ProgressWasClearedForBook)
            return HideOverlayThen(onFailure);
        // Reported before ClearBook, which removes the save that holds these ids.
        AnalyticsHelper::RestartChapter(bookId, save->LastChapterId, save->LastPartId);
        ClearBook(bookId, onClearBook, onFailure);
    };
    BeginRestart(bookId, onClearBook, onFailure, [=] { Server().UserResetLastChapter(onReply, bookId); });
}

void PlayerManager::ResetBook(std::string id, Action onSuccess, Action onFailure) {
    const auto onReply = [=, this](ClientResult result) {
        const auto save = GetBookSaveData(id);
        if (!save || result != ClientResult::Success)
            return HideOverlayThen(onFailure);
        AnalyticsHelper::RestartBook(id, save->LastChapterId, save->LastPartId);
        ClearBook(id, onSuccess, onFailure);
    };
    BeginRestart(id, onSuccess, onFailure, [=] { Server().UserResetBook(onReply, id); });
}

void PlayerManager::BeginRestart(const std::string& bookId, const Action& onCleared, const Action& onFailure,
                                 Action request) {
    RequestOverlay::ShowWithSpinner();
    UnlockWardrobeInBook(bookId);
    if (!GetBookSaveData(bookId))
        return HideOverlayThen(onFailure);
    // A mini story is cleared locally at once, without waiting for the save queue or sending a
    // request.
    if (Library().IsBookMiniStory(bookId))
        return ClearBook(bookId, onCleared, onFailure);
    // A save that reached the server after the restart would undo it. The reader gives up the reading that the server
    // has not had, so that the profile read after a lost reply shows the server's restart rather than that reading.
    _saveQueue.WhenIdle([this, bookId, request = std::move(request)] {
        // Done inside the callback rather than before it, so that a book marked as unsent during
        // the wait is dropped as well.
        _unsentBooks.erase(bookId);
        request();
    });
}

void PlayerManager::ClearBook(const std::string& bookId, const Action& onCleared, const Action& onFailure) {
    // Remove tells whether there was a save, and that alone picks the handler: with nothing to
    // remove, the caller gets onFailure and no books event is raised.
    const bool wasRemoved = SavesOf(bookId).Remove(bookId);
    _unsentBooks.erase(bookId);
    StoredSaveChanged(bookId);
    HideOverlayThen(wasRemoved ? onCleared : onFailure);
    if (wasRemoved)
        PlayerBooksDataWasChanged();
}

void PlayerManager::ClearChapter(const std::string& bookId, StorySaveDataEntity& save, const JsonNode& reply,
                                 const Action& onSuccess) {
    AnalyticsHelper::InAppPurchases(save.LastChapterId, InAppPurchasesType::restart_chapter, 1);
    // Sent before the save is reset, as it reports the part where the reader stopped.
    AnalyticsHelper::RestartChapter(bookId, save.LastChapterId, save.LastPartId);
    PlayerParser::ParseNextKeysUpdate(*Player(), reply);

    // Goes back to the start of the same chapter. The id passed in is the field being assigned,
    // which works because the helper takes a copy.
    MoveToChapterStart(save, save.LastChapterId, PART_DEFAULT);
    // Undoes what AddLastChapterToCompleted wrote to the save, along with BookComplete below;
    // FinishedChapters of the player is not edited here.
    save.CompletedChapters->Erase(save.LastChapterId);
    save.BookComplete = false;
    RemoveOptionsForChapter(bookId, save.LastChapterId);
    _unsentBooks.erase(bookId);
    StoredSaveChanged(bookId);

    RequestOverlay::Hide();
    CallEventsNeedUpdateKeys(reply["keys"].AsInt());
    Invoke(onSuccess);
    PlayerBooksDataWasChanged();
}

} // namespace Fablekit
