#pragma once

#include "Platform/Base/Event.h"
#include "VemraSDK/Books/BookData.h"
#include "VemraSDK/Books/BookEntity.h"
#include "VemraSDK/Generic/Singletons.h"

#include <unordered_set>

namespace Fablekit {

class LocalizationManager;
enum class MediaStatus;

/// The catalogue of books: it answers what a book holds and where the reader stands in it, and starts books.
/// Pointers and references into the catalogue last until the next `Initialize`.
class LibraryManager : public SimpleSingletone<LibraryManager> {
public:
    /// The book being read, or the one read last.
    std::string CurrentBookId;
    OrderedMap<BookEntity> BooksBundleData;
    /// Of all books; the first book that names an id wins. So it is with `GirlsMinistory`.
    OrderedMap<std::string> PhotosPaths;
    OrderedMap<std::string> GirlsMinistory;
    /// The books that the server offers.
    OrderedMap<BookData> BooksData;
    int FinishedChaptersForMediumBooks = 0;
    int FinishedChaptersForAllBooks = 0;

    /// Reads the library's texts and the catalogue. These three throw when what they read is malformed.
    void Initialize();
    void SetBooksData(const JsonNode& jsonBooks);
    void SetChaptersRequirements(const JsonNode& jsonData);

    /// With an empty chapter id, the book's save decides.
    void RunBook(std::string bookId, const Action& preRunActions, std::string chapterId = "");
    void RunDefaultBook(const Action& preRunActions);

    /// Null, with a line in the log, for an unknown book.
    const BookEntity* GetBook(const std::string& bookId) const;
    /// The id itself, unless it is one of the player's variants of a book.
    std::string GetBaseBookId(const std::string& bookId) const;
    /// The entry of the base book, or null.
    const BookEntity* GetBookVariantData(const std::string& bookId) const;
    bool IsBookMiniStory(const std::string& bookId) const;
    bool IsCurrentBookMiniStory() const { return IsBookMiniStory(CurrentBookId); }
    bool BookIsActive(const std::string& bookId) const;

    /// The available books that the server offers, in the configuration's order. The bounds are not applied.
    std::vector<std::string> GetBooksInPriority(int minPriority, int maxPriority) const;
    std::vector<std::string> GetSortedBooks(int minPriority, int maxPriority) const;
    std::optional<std::string> GetTopBook(int maxPriority) const;

    /// The chapter queries throw for an unknown book.
    const OrderedMap<InfoChapter>& GetInfoChaptersForBook(const std::string& bookId) const;
    /// Null for an unknown chapter.
    const InfoChapter* GetInfoChapter(const std::string& bookId, const std::string& chapterId) const;
    /// Empty for a book without chapters.
    std::string GetFirstChapterIdForBook(const std::string& bookId) const;
    bool GetNeedBuyChapter(const std::string& bookId, const std::string& chapterId) const;
    int GetCountChaptersForBook(const std::string& bookId) const;
    int GetCountChaptersForLocalizedBook(const std::string& bookId) const;
    /// Counts from 1; 0 for an unknown chapter.
    int GetChapterIndex(const std::string& bookId, const std::string& chapterId) const;
    /// What the ids of a chapter's options contain.
    std::string GetPatternForOptions(const std::string& bookId, const std::string& chapterId) const;

    /// The save's chapter, or the first one.
    std::string GetLastChapterId(const std::string& bookId) const;
    /// As `GetLastChapterId`, but always one that the reader can open in the current language.
    std::string GetLastChapterIdForBook(const std::string& bookId) const;
    /// The chapter that the reader continues with.
    std::string GetNextChapterForBook(const std::string& bookId) const;
    std::string GetLastLocalizedChapterForBook(const std::string& bookId) const;
    /// Whether the reader stands in the last published chapter of a book that is still being written.
    bool IsBookUnfinishedAndComplete(const std::string& bookId) const;

    void LoadLocalizaiton();
    /// Empty when the library's texts lack the key.
    std::string GetStoriesListLocaledText(const std::string& key) const;
    std::string GetCurrentChapterTitle(const std::string& chapterId = "") const;
    std::string GetLastChapterTitle(const std::string& bookId) const;
    std::string MakeHeaderForCurrentBook(const std::string& chapterId = "") const;

    bool CheckWardrobeWasLockedInBook(const std::string& bookId);
    void LockWardrobeInBook(const std::string& bookId);
    void UnlockWardrobeInBook(const std::string& bookId);

    /// None without photos, discovered when one waits to be bought, otherwise locked.
    MediaStatus GetBookPhotosStatus(const std::string& bookId) const;
    /// 0 for whatever is unknown.
    int GetPhotoCost(const std::string& bookId, const std::string& id) const;
    int GetAudioCost(const BookEntity* book, const std::string& id) const;

    /// Throws for an unknown book or girl.
    GirlData GetGirlData(const std::string& bookId, const std::string& girlId) const;
    /// Both are empty when there is none.
    std::string GetMinistoryIdByGirlId(const std::string& girlId) const;
    std::string GetGirlByMinistoryId(const std::string& ministoryId) const;

private:
    void AddBook(BookEntity book);
    const BookEntity& RequireBook(const std::string& bookId) const;
    const InfoChapter& RequireChapter(const std::string& bookId, const std::string& chapterId) const;

    std::shared_ptr<LocalizationManager> _storiesListLocalizationManager;
    std::unordered_set<std::string> _lockedWardrobes;
};

} // namespace Fablekit
