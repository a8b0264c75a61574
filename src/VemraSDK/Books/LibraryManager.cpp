/*
 * Keeps the catalogue of books and answers questions about chapters, titles, wardrobe locks, media
 * prices and girls. Initialize fills BooksBundleData, on which most lookups rest, while
 * SetBooksData keeps the server's view in the separate map BooksData. RunBook records
 * CurrentBookId, which the title methods read, and hands over to BookManager. The reading position
 * comes from the player's saves and is checked against the catalogue and the current language. For
 * an unknown book, methods built on RequireBook throw, while several others return a fallback.
 */
#include "VemraSDK/Books/LibraryManager.h"

#include "Core/BookManagement/BookManager.h"
#include "Core/BookManagement/BooksExceptionsHelper.h"
#include "Core/Configuration/Entities/PartId.h"
#include "Core/Configuration/Parsers/ContentReading.h"
#include "Core/Localizations/LocalizationManager.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Storage/Preferences.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Localization/LanguageHelper.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {

using namespace ContentReading;

namespace {

constexpr const char* CatalogueName = "stories_list";
constexpr const char* TextsName = "library_localization";

// Locks are stored in Preferences under this key, so with another suffix the locks already saved
// on a device would no longer be found.
std::string WardrobeLockKey(const std::string& bookId) { return bookId + "_wlock"; }

bool IsLocalized(const InfoChapter& chapter) { return chapter.HasLanguage(LanguageHelper::CurrentLanguage()); }

std::shared_ptr<StorySaveDataEntity> SaveOf(const std::string& bookId) {
    return PlayerManager::Instance()->GetBookSaveData(bookId);
}

/// The first key that holds the value.
std::optional<std::string> KeyOf(const OrderedMap<std::string>& map, const std::string& value) {
    const auto entry = std::ranges::find(map, value, &OrderedMap<std::string>::Entry::second);
    return entry == map.end() ? std::nullopt : std::optional(entry->first);
}

// Runs the action at once and rethrows a standard exception as a parsing error that names the
// file, so callers have one kind of failure to handle.
void ReadFile(const std::string& fileName, const Action& read) {
    try {
        read();
    } catch (const std::exception& error) {
        throw BooksExceptionsHelper::ParsingJsonError(fileName, error);
    }
}

} // namespace

void LibraryManager::Initialize() {
    LoadLocalizaiton();
    GUIController::Instance()->SetUILocalizations();
    BooksBundleData.Clear();
    // This set is just a cache. The locks themselves stay in Preferences and are read again on
    // demand.
    _lockedWardrobes.clear();

    ReadFile(CatalogueName, [this] {
        const JsonNode catalogue = ObjectLoader::LoadFromTextAsset(CatalogueName);
        RequireObject(catalogue);
        // An entry that is not an object throws from the BookEntity constructor and ends the whole
        // load; books added before it stay in the map.
        for (const auto& [id, entry] : catalogue.Members())
            AddBook(BookEntity(id, entry));
    });
}

void LibraryManager::AddBook(BookEntity book) {
    // The id is copied because the book is moved from at the end. The loops read its maps, so they
    // must run before that move.
    const std::string id = book.Id;
    Log::Info(Format("[LibraryManager] Add data for book {0}", JsonNode(id).ToString()));
    for (const auto& [photoId, path] : book.PhotosPaths)
        PhotosPaths.TryAdd(photoId, path);
    for (const auto& [girlId, girl] : book.Girls)
        GirlsMinistory.TryAdd(girlId, girl.MinistoryId);
    BooksBundleData.Add(id, std::move(book));
}

void LibraryManager::SetBooksData(const JsonNode& jsonBooks) {
    // Clearing comes first, so a failed load does not leave the old list: if the third book has no
    // id, the first two stay and the rest are not read.
    BooksData.Clear();
    ReadFile(jsonBooks.Value(), [&] {
        RequireObject(jsonBooks);
        for (const JsonNode& book : ElementsOf(jsonBooks["books"])) {
            if (book["book_id"].IsNull())
                throw FormatError("A book has no \"book_id\"");
            BookData data;
            BookDataParser::Parse(data, book);
            BooksData.TryAdd(book["book_id"].Value(), data);
        }
    });
}

void LibraryManager::SetChaptersRequirements(const JsonNode& jsonData) {
    ReadFile(jsonData.Value(), [&] { RequireObject(jsonData); });
    FinishedChaptersForMediumBooks = jsonData["main_more_chapters"].AsInt();
    // The server spells this key with a trailing blank.
    FinishedChaptersForAllBooks = jsonData["main_all_chapters "].AsInt();
}

// The actions run while CurrentBookId still names the previous book. The ids are taken by value,
// so the actions may change the strings they came from without changing which book starts.
void LibraryManager::RunBook(std::string bookId, const Action& preRunActions, std::string chapterId) {
    Invoke(preRunActions);
    CurrentBookId = bookId;
    BookManager::Instance()->InitBook(bookId, chapterId);
}

void LibraryManager::RunDefaultBook(const Action& preRunActions) {
    const auto game = GameManager::Instance();
    const std::string bookId = game->GetStarterBook(game->StarterBook);
    RunBook(bookId, preRunActions);
    // The flag has to be read before it is reset below, or the first book would not be reported.
    // If RunBook throws, the launch still counts as the first.
    if (game->IsFirstLaunch())
        AnalyticsHelper::SendFirstBook(bookId);
    game->SetIsFirstLaunch(false);
}

// For callers that can do without the book: an unknown id is logged and gives null. The exception
// is built for its text and not thrown. Initialize empties the map, so the pointer must not be
// kept across it.
const BookEntity* LibraryManager::GetBook(const std::string& bookId) const {
    const BookEntity* book = BooksBundleData.Find(bookId);
    if (!book)
        Log::Error(BooksExceptionsHelper::ErrorInBooksList(bookId).what());
    return book;
}

const BookEntity& LibraryManager::RequireBook(const std::string& bookId) const {
    const BookEntity* book = BooksBundleData.Find(bookId);
    if (!book)
        throw BooksExceptionsHelper::ErrorInBooksList(bookId);
    return *book;
}

// Throws for an unknown book as well as for an unknown chapter, so the reference needs no check.
const InfoChapter& LibraryManager::RequireChapter(const std::string& bookId, const std::string& chapterId) const {
    const InfoChapter* chapter = GetInfoChapter(bookId, chapterId);
    if (!chapter)
        throw BooksExceptionsHelper::ErrorInBooksList(bookId, chapterId);
    return *chapter;
}

// BookVariants maps a base id to its variant, so this searches by value. With "a" mapped to
// "a_v2", "a_v2" gives "a"; an id that is nobody's variant comes back unchanged.
std::string LibraryManager::GetBaseBookId(const std::string& bookId) const {
    return KeyOf(PlayerManager::Instance()->Player()->BookVariants, bookId).value_or(bookId);
}

// Returns the entry of the base book, or null without logging when the catalogue lacks it.
const BookEntity* LibraryManager::GetBookVariantData(const std::string& bookId) const {
    return BooksBundleData.Find(GetBaseBookId(bookId));
}

bool LibraryManager::IsBookMiniStory(const std::string& bookId) const {
    const BookEntity* book = BooksBundleData.Find(bookId);
    return book && book->IsMiniStory;
}

bool LibraryManager::BookIsActive(const std::string& bookId) const { return RequireBook(bookId).IsActive; }

// Starts from the base books available to the player and keeps those found in BooksData, so the
// result is empty while BooksData is.
std::vector<std::string> LibraryManager::GetBooksInPriority(int /*minPriority*/, int /*maxPriority*/) const {
    IdList books;
    for (const std::string& id : GameManager::Instance()->GetAvailableBaseBooks())
        if (BooksData.Contains(id))
            books.TryAdd(id);
    return books;
}

std::vector<std::string> LibraryManager::GetSortedBooks(int minPriority, int maxPriority) const {
    return GetBooksInPriority(minPriority, maxPriority);
}

std::optional<std::string> LibraryManager::GetTopBook(int maxPriority) const {
    const auto books = GetBooksInPriority(0, maxPriority);
    return books.empty() ? std::nullopt : std::optional(books.front());
}

const OrderedMap<InfoChapter>& LibraryManager::GetInfoChaptersForBook(const std::string& bookId) const {
    return RequireBook(bookId).Chapters;
}

// Null means that the book has no such chapter; an unknown book throws instead.
const InfoChapter* LibraryManager::GetInfoChapter(const std::string& bookId, const std::string& chapterId) const {
    return GetInfoChaptersForBook(bookId).Find(chapterId);
}

// Gives an empty string for a book without chapters and throws for an unknown one.
std::string LibraryManager::GetFirstChapterIdForBook(const std::string& bookId) const {
    const auto& chapters = GetInfoChaptersForBook(bookId);
    return chapters.empty() ? std::string() : chapters.begin()->first;
}

bool LibraryManager::GetNeedBuyChapter(const std::string& bookId, const std::string& chapterId) const {
    return RequireChapter(bookId, chapterId).NeedBuy;
}

int LibraryManager::GetCountChaptersForBook(const std::string& bookId) const {
    return static_cast<int>(GetInfoChaptersForBook(bookId).size());
}

// Counts translated chapters wherever they stand. If chapters 1, 2 and 4 have the language, this
// gives 3, while GetLastLocalizedChapterForBook stops at chapter 2.
int LibraryManager::GetCountChaptersForLocalizedBook(const std::string& bookId) const {
    return static_cast<int>(
        std::ranges::count_if(GetInfoChaptersForBook(bookId), IsLocalized, &OrderedMap<InfoChapter>::Entry::second));
}

int LibraryManager::GetChapterIndex(const std::string& bookId, const std::string& chapterId) const {
    return GetInfoChaptersForBook(bookId).IndexOf(chapterId) + 1;
}

std::string LibraryManager::GetPatternForOptions(const std::string& bookId, const std::string& chapterId) const {
    return PartId::OptionMark(RequireChapter(bookId, chapterId).Index);
}

// The saved id is returned without a check against the catalogue. Without a save the answer is the
// first chapter.
std::string LibraryManager::GetLastChapterId(const std::string& bookId) const {
    const auto save = SaveOf(bookId);
    return save ? save->LastChapterId : GetFirstChapterIdForBook(bookId);
}

std::string LibraryManager::GetLastChapterIdForBook(const std::string& bookId) const {
    const std::string current = GetLastChapterId(bookId);
    // A saved book may be missing from the catalogue; its saved id is returned here because
    // GetInfoChapter would throw for it.
    if (!BooksBundleData.Contains(bookId))
        return current;
    const InfoChapter* chapter = GetInfoChapter(bookId, current);
    if (!chapter)
        return GetFirstChapterIdForBook(bookId);
    // With a save at chapter 5 and translations for chapters 1 to 3, the answer falls back to
    // chapter 3.
    return IsLocalized(*chapter) ? current : GetLastLocalizedChapterForBook(bookId);
}

std::string LibraryManager::GetNextChapterForBook(const std::string& bookId) const {
    // A chapter counts as read at progress 1; until then the player continues in the same one.
    if (const auto save = SaveOf(bookId); save && save->ChapterProgress != 1)
        return save->LastChapterId;
    const std::string current = GetLastChapterId(bookId);
    const InfoChapter* chapter = GetInfoChapter(bookId, current);
    if (!chapter)
        return GetFirstChapterIdForBook(bookId);
    const InfoChapter* next = GetInfoChapter(bookId, chapter->NextChapter);
    // Stays on the current chapter when the next one is unknown or lacks the current language.
    return next && IsLocalized(*next) ? chapter->NextChapter : current;
}

// Walks from the start and stops at the first gap in translation, so the reader is not sent past a
// chapter they cannot read. If even the first chapter is untranslated, its id is still returned.
std::string LibraryManager::GetLastLocalizedChapterForBook(const std::string& bookId) const {
    std::string last = GetFirstChapterIdForBook(bookId);
    for (const auto& [id, chapter] : GetInfoChaptersForBook(bookId)) {
        if (!IsLocalized(chapter))
            break;
        last = id;
    }
    return last;
}

bool LibraryManager::IsBookUnfinishedAndComplete(const std::string& bookId) const {
    const auto save = SaveOf(bookId);
    if (!save || GameManager::Instance()->IsBookFinished(bookId))
        return false;
    const InfoChapter* chapter = GetInfoChapter(bookId, save->LastChapterId);
    // A chapter that names itself as the next one is the end of what has been published, so a save
    // standing there has nowhere further to go.
    return chapter && chapter->NextChapter == save->LastChapterId;
}

void LibraryManager::LoadLocalizaiton() {
    _storiesListLocalizationManager = std::make_shared<LocalizationManager>();
    _storiesListLocalizationManager->Init(TextsName);
}

// A missing manager and a missing text both give an empty string, so callers get no sign that a
// key is unknown.
std::string LibraryManager::GetStoriesListLocaledText(const std::string& key) const {
    return _storiesListLocalizationManager ? _storiesListLocalizationManager->GetLocaledText(key).value_or("") : "";
}

// An empty id stands for the last chapter of the current book. Otherwise the text key is built
// from the id, as "ch1" gives "ch1_title".
std::string LibraryManager::GetCurrentChapterTitle(const std::string& chapterId) const {
    return chapterId.empty() ? GetLastChapterTitle(CurrentBookId) : GetStoriesListLocaledText(chapterId + "_title");
}

std::string LibraryManager::GetLastChapterTitle(const std::string& bookId) const {
    return GetStoriesListLocaledText(GetLastChapterIdForBook(bookId) + "_title");
}

std::string LibraryManager::MakeHeaderForCurrentBook(const std::string& chapterId) const {
    const std::string title = GetStoriesListLocaledText(CurrentBookId);
    return IsCurrentBookMiniStory() ? title : Format("{0}, {1}", title, GetCurrentChapterTitle(chapterId));
}

// Locked books are remembered in the set, which spares further reads of Preferences. An unlocked
// answer is not remembered, so it is read anew on the next call.
bool LibraryManager::CheckWardrobeWasLockedInBook(const std::string& bookId) {
    VemraLogger::Log("CHECK LOCK WARDROBE FOR " + bookId);
    if (_lockedWardrobes.contains(bookId)) {
        VemraLogger::Log("HASH SET EXIST. WARDROBE IS LOCKED FOR " + bookId);
        return true;
    }
    if (Preferences::GetInt(WardrobeLockKey(bookId)) != 1) {
        VemraLogger::Log("WARDROBE IS UNLOCKED FOR " + bookId);
        return false;
    }
    _lockedWardrobes.insert(bookId);
    VemraLogger::Log("READ PREFS. WARDROBE IS LOCKED FOR " + bookId);
    return true;
}

void LibraryManager::LockWardrobeInBook(const std::string& bookId) {
    // The check also loads a stored lock into the set, so a book locked in an earlier session is
    // not written again.
    if (CheckWardrobeWasLockedInBook(bookId))
        return VemraLogger::Log("ALREADY LOCK WARDROBE FOR " + bookId);
    _lockedWardrobes.insert(bookId);
    Preferences::SetInt(WardrobeLockKey(bookId), 1);
    VemraLogger::Log("LOCK WARDROBE FOR " + bookId);
}

// Both places must be reset: an id left in the set would keep the book locked until Initialize,
// and a stored 1 would lock it again at the next check.
void LibraryManager::UnlockWardrobeInBook(const std::string& bookId) {
    Preferences::SetInt(WardrobeLockKey(bookId), 0);
    _lockedWardrobes.erase(bookId);
    VemraLogger::Log("UNLOCK WARDROBE FOR " + bookId);
}

// One discovered photo is enough for the whole book to count as discovered. None means that the
// book is unknown or has no photos, locked that it has some and none is discovered.
MediaStatus LibraryManager::GetBookPhotosStatus(const std::string& bookId) const {
    const BookEntity* book = BooksBundleData.Find(bookId);
    if (!book || book->Photos.empty())
        return MediaStatus::none;
    for (const auto& [id, price] : book->Photos)
        if (PlayerManager::Instance()->GetPhotoStatus(id) == MediaStatus::discovered)
            return MediaStatus::discovered;
    return MediaStatus::locked;
}

// An unknown book costs 0, so the price alone does not tell a free photo from a missing book.
int LibraryManager::GetPhotoCost(const std::string& bookId, const std::string& id) const {
    const BookEntity* book = BooksBundleData.Find(bookId);
    return book ? book->Photos.ValueOr(id) : 0;
}

// Takes the book itself and accepts null, so the result of GetBook can be passed without a check.
int LibraryManager::GetAudioCost(const BookEntity* book, const std::string& id) const {
    return book ? book->AudioMessages.ValueOr(id) : 0;
}

// An unknown book and an unknown girl throw the same exception. The data is returned as a copy, so
// it stays valid when the catalogue is reloaded.
GirlData LibraryManager::GetGirlData(const std::string& bookId, const std::string& girlId) const {
    const BookEntity* book = BooksBundleData.Find(bookId);
    const GirlData* girl = book ? book->Girls.Find(girlId) : nullptr;
    if (!girl)
        throw std::invalid_argument("Girl not found");
    return *girl;
}

std::string LibraryManager::GetMinistoryIdByGirlId(const std::string& girlId) const {
    return GirlsMinistory.ValueOr(girlId);
}

// Reverse of the lookup above, done by scanning the values; if two girls share a mini-story, the
// first in the map is returned.
std::string LibraryManager::GetGirlByMinistoryId(const std::string& ministoryId) const {
    return KeyOf(GirlsMinistory, ministoryId).value_or("");
}

} // namespace Fablekit
