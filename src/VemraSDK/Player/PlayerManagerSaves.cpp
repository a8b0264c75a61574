/*
 * Keeps reading progress on the device in step with the server's copy. Mini stories and ordinary
 * books live in two maps that SavesOf chooses between, and SaveBookProgress queues only ordinary
 * books for upload. _unsentBooks holds ids whose stored progress the server still lacks: a local
 * save or a refusal adds an id, an accepted save removes it. UnsentSaves and RestoreUnsentSaves
 * use these ids to put such progress back over the books that the server sent.
 */
#include "Core/Tools/VemraLogger.h"
#include "Platform/Runtime/Clock.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Localization/LanguageHelper.h"
#include "VemraSDK/Player/Parsers/StorySaveDataParser.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {

namespace {

/// Null when the catalogue lacks the book or the chapter.
const InfoChapter* FindChapter(const std::string& bookId, const std::string& chapterId) {
    const BookEntity* book = LibraryManager::Instance()->GetBook(bookId);
    return book ? book->Chapters.Find(chapterId) : nullptr;
}

} // namespace

// Null when the book has no save. Otherwise this is the stored save itself, not a copy: MakeChose
// edits it in place and then only has to write it.
std::shared_ptr<StorySaveDataEntity> PlayerManager::GetBookSaveData(const std::string& bookId) const {
    return SavesOf(bookId).ValueOr(bookId);
}

BookState PlayerManager::GetBookState(const std::string& bookId, const std::string& chapterId) const {
    const auto save = GetBookSaveData(bookId);
    if (!save)
        return BookState::BookNotStarted;
    const InfoChapter* chapter = FindChapter(bookId, chapterId);
    // Comes before the look at CompletedChapters, so a chapter without the current language counts
    // as the last one even when unread. A chapter that the catalogue lacks does not count as
    // untranslated and goes on to the next check.
    if (save->BookComplete || (chapter && !chapter->HasLanguage(LanguageHelper::CurrentLanguage())))
        return BookState::BookComplete_IsLastChapter;
    if (!save->CompletedChapters->Contains(chapterId))
        return BookState::ChapterNotComplete;
    // A chapter that names itself as its next one has no successor yet. If "c5" has NextChapter
    // "c5" and the book is not finished, a completed "c5" gives BookComplete_IsLastChapter; once
    // the book is finished it gives ChapterComplete.
    const bool awaitsNextChapter =
        chapter && chapter->NextChapter == chapterId && !GameManager::Instance()->IsBookFinished(bookId);
    return awaitsNextChapter ? BookState::BookComplete_IsLastChapter : BookState::ChapterComplete;
}

void PlayerManager::MakeDefaultDataForBook(const std::string& id, const StorySaveDataEntity& save) {
    VemraLogger::Log("MakeDefaultDataForBook: " + StorySaveDataParser::MakeJson(save).ToFormattedString());
    LocalSaveBookProgress(id, save);
}

void PlayerManager::LocalSaveBookProgress(const std::string& id, const StorySaveDataEntity& save) {
    StoreCopy(id, save);
    _unsentBooks.insert(id);
    StoredSaveChanged(id);
}

void PlayerManager::SaveBookProgress(std::string id, StorySaveDataEntity& save, Action onSuccess, Action onFailure) {
    // A mini story counts as accepted on the spot: it is stored and written here, keeps its
    // LastSaveDate and never uses onFailure.
    if (LibraryManager::Instance()->IsBookMiniStory(id)) {
        SaveWasAccepted(id, &save);
        return Invoke(onSuccess);
    }
    // Stamps the caller's own object before it is queued. RestoreUnsentSaves later compares this
    // date to tell which copy is newer.
    save.LastSaveDate = Clock::UtcNow();
    _saveQueue.Add(id, save, std::move(onSuccess), std::move(onFailure));
}

void PlayerManager::MakeChose(const std::string& bookId, const std::string& optionId) {
    const auto save = GetBookSaveData(bookId);
    if (!save)
        return VemraLogger::LogWarning(Format("MakeChose {0} {1} has no save", bookId, optionId));
    if (!save->UsedOptions->TryAdd(optionId))
        return VemraLogger::LogWarning(Format("MakeChose {0} {1} already used", bookId, optionId));
    WriteLocalSave();
}

void PlayerManager::RemoveOptionsForChapter(const std::string& bookId, const std::string& chapterId) {
    const auto save = Player()->Books.ValueOr(bookId);
    if (!save || !FindChapter(bookId, chapterId))
        return;
    const std::string pattern = LibraryManager::Instance()->GetPatternForOptions(bookId, chapterId);
    // The pattern may stand anywhere in an option's id, not just at its start.
    const size_t removed =
        save->UsedOptions->EraseIf([&](const std::string& id) { return Strings::Contains(id, pattern); });
    VemraLogger::LogWarning(Format("RemoveOptionsForChapter {0} {1}", pattern, removed));
    WriteLocalSave();
}

BookSaves& PlayerManager::SavesOf(const std::string& bookId) const {
    return LibraryManager::Instance()->IsBookMiniStory(bookId) ? Player()->MiniBooks : Player()->Books;
}

void PlayerManager::StoreCopy(const std::string& bookId, const StorySaveDataEntity& save) {
    // Must run before Set, after which the book would always be found. LastBookId therefore
    // changes only with the first save of an ordinary book.
    if (!LibraryManager::Instance()->IsBookMiniStory(bookId) && !Player()->Books.Contains(bookId))
        Player()->LastBookId = bookId;
    // The clone keeps later changes to the caller's object out of the stored progress.
    SavesOf(bookId).Set(bookId, save.Clone());
}

void PlayerManager::StoredSaveChanged(const std::string& bookId) {
    _saveQueue.MarkOutdated(bookId);
    WriteLocalSave();
}

// A null save stands for an outdated one: the newer stored copy and its unsent mark stay, while
// analytics and the local write still happen.
void PlayerManager::SaveWasAccepted(const std::string& bookId, const StorySaveDataEntity* save) {
    // An outdated save leaves reading on the device that the server has not had.
    if (save) {
        _unsentBooks.erase(bookId);
        StoreCopy(bookId, *save);
    }
    SendBookAnalytics(bookId);
    WriteLocalSave();
}

void PlayerManager::SaveWasRefused(const std::string& bookId, const StorySaveDataEntity* save) {
    _unsentBooks.insert(bookId);
    if (save)
        StoreCopy(bookId, *save);
}

BookSaves PlayerManager::UnsentSaves() const {
    BookSaves unsent;
    // Looks in Books alone, so ids of mini stories, which LocalSaveBookProgress also adds, drop
    // out here.
    for (const std::string& bookId : _unsentBooks)
        if (const auto save = Player()->Books.ValueOr(bookId))
            unsent.Set(bookId, save);
    return unsent;
}

void PlayerManager::RestoreUnsentSaves(const BookSaves& unsent) {
    for (const auto& [bookId, save] : unsent) {
        // The newer copy wins, and a tie goes to the device. With a device save of 10:00, a server
        // save of 10:05 stays and the unsent mark goes; a server save of 10:00, or none, is
        // replaced and the book stays unsent.
        const auto servers = Player()->Books.ValueOr(bookId);
        // Read on elsewhere since.
        if (servers && servers->LastSaveDate > save->LastSaveDate)
            _unsentBooks.erase(bookId);
        else
            Player()->Books.Set(bookId, save);
    }
}

void PlayerManager::SendBookAnalytics(const std::string& bookId) const {
    const auto save = GetBookSaveData(bookId);
    if (!save)
        return;
    // A standard exception ends here, so that SaveWasAccepted still reaches its local write.
    try {
        const int completed = static_cast<int>(save->CompletedChapters->size());
        const int total = LibraryManager::Instance()->GetCountChaptersForBook(bookId);
        // Cuts the fraction off: 3 of 8 chapters is 37.5 and gives 37. A book with no counted
        // chapters gives 0 instead of dividing by zero.
        const int percent = total == 0 ? 0 : static_cast<int>(static_cast<float>(completed) / total * 100);
        VemraLogger::Log(Format("<b>BOOK STATE: book: {0} percent: {1} completed_chapters: {2} of {3}</b>", bookId,
                                percent, completed, total));
        AnalyticsHelper::SaveExtendedEvent(bookId, save->LastChapterId, completed, percent, Player()->Keys,
                                           Player()->Crystals);
    } catch (const std::exception& error) {
        VemraLogger::LogError("SendBookAnalytics error", error);
    }
}

} // namespace Fablekit
