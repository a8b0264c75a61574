/*
 * Checks what the library answers about books and chapters, given records written as JSON, a
 * reader's save and a list from the server. Tests put books straight into the library's data with
 * Add and then query the shared manager, so no bundle has to be loaded for them. Saves go through
 * the player manager, which the fixture instantiates first.
 */
#include "VemraSDK/Books/LibraryManager.h"

#include "Support/RuntimeTest.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Catalogue : public RuntimeTest {
protected:
    // Members are initialized before this body runs, so the library manager is obtained before the
    // player manager is instantiated.
    Catalogue() { PlayerManager::Instance()->Instantiate(); }

    // The book is read back through GetBook, so a test sees the entry the library hands out and
    // not the one parsed here.
    const BookEntity& Add(const std::string& id, const char* json) {
        library.BooksBundleData.Add(id, BookEntity(id, JsonNode::Parse(json)));
        return *library.GetBook(id);
    }

    LibraryManager& library = *LibraryManager::Instance();
};

TEST_F(Catalogue, AMalformedPartOfABookLeavesTheRestIntact) {
    // Of the three chapters only "b" is usable: "a" is a string and "c" is empty. The number among
    // the girls is another bad part, and each kind of error has its own log line below.
    const BookEntity& book = Add("sea", R"({"ministories": ["ann_story"], "girls": [1],
        "chapters": {"b": {"index": 2, "config": "books/sea/b_config"}, "a": "oops", "c": {}},
        "photos": {"pier": {"price": 15, "path": "photos/pier"}}})");
    EXPECT_THAT(book.Chapters.Keys(), ElementsAre("b"));
    // Only the last segment of "books/sea/b_config" is kept.
    EXPECT_EQ(book.Chapters.At("b").ConfigPath, "b_config");
    EXPECT_THAT(book.Ministories, ElementsAre("ann_story"));
    EXPECT_EQ(library.GetPhotoCost("sea", "pier"), 15);
    EXPECT_EQ(library.GetPatternForOptions("sea", "b"), "_ch2_");
    EXPECT_TRUE(Logged("[BookEntity] Reading info chapters error"));
    EXPECT_TRUE(Logged("reading json girls node error"));
    // A record that is not an object has no part to save, so it throws where a bad part is merely
    // logged.
    EXPECT_THROW(Add("text", R"("book")"), InvalidCastError);
}

TEST_F(Catalogue, TheReadersChapterFollowsTheSaveAndTheLanguage) {
    // The chapters form a chain from "a" to "d", and "d" ends it by naming itself. Only "c" lacks
    // English.
    Add("sea", R"({"chapters": {"a": {"next_chapter": "b", "available_localizations": ["en"]},
                                "b": {"next_chapter": "c", "available_localizations": ["en"]},
                                "c": {"next_chapter": "d", "available_localizations": ["ru"]},
                                "d": {"next_chapter": "d", "available_localizations": ["en"]}}})");
    // Progress 1 means the saved chapter is finished: "a" at 0.99 is still next, and at 1 gives
    // way to "b". After "b" comes "c", which is not in English, so "b" stays. A save at "c" shows
    // "b", the chapter before it. An unknown chapter shows "a", the first one.
    const struct {
        const char* Saved;
        float Progress;
        const char* Shown;
        const char* Next;
    } cases[] = {{"a", 0.99f, "a", "a"}, {"a", 1, "a", "b"},          {"b", 1, "b", "b"},   {"c", 0.5f, "b", "c"},
                 {"d", 1, "d", "d"},     {"gone", 0.5f, "a", "gone"}, {"gone", 1, "a", "a"}};
    for (const auto& [saved, progress, shown, next] : cases) {
        StorySaveDataEntity save;
        save.LastChapterId = saved;
        save.ChapterProgress = progress;
        PlayerManager::Instance()->MakeDefaultDataForBook("sea", save);
        EXPECT_EQ(library.GetLastChapterIdForBook("sea"), shown) << saved << " " << progress;
        EXPECT_EQ(library.GetNextChapterForBook("sea"), next) << saved << " " << progress;
    }
    // The count leaves out "c" and gives 3 of 4, while the index is still answered for "c".
    EXPECT_EQ(library.GetCountChaptersForLocalizedBook("sea"), 3);
    EXPECT_EQ(library.GetChapterIndex("sea", "c"), 3);
    EXPECT_THAT([&] { library.GetLastChapterId("moon"); }, ThrowsMessage<std::runtime_error>(HasSubstr("book=moon")));
}

TEST_F(Catalogue, TheServersFirstRecordOfABookWinsAndOneWithoutIdIsAnError) {
    // The first key ends in a space, and the 6 expected below has to be read from it in that form.
    // The record without an id comes last, so the ones before it are handled by the time the error
    // is thrown.
    const JsonNode list = JsonNode::Parse(R"({"main_all_chapters ": 6,
        "books": [{"book_id": "sea", "version": 3}, {"book_id": "sea", "version": 4}, {"priority": 1}]})");
    EXPECT_THAT([&] { library.SetBooksData(list); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Error parsing json")));
    EXPECT_EQ(library.BooksData.At("sea").Version, 3);
    library.SetChaptersRequirements(list);
    EXPECT_EQ(library.FinishedChaptersForAllBooks, 6);
}

TEST_F(Catalogue, AWardrobeLockOutlivesTheRun) {
    library.LockWardrobeInBook("sea");
    // A newly constructed manager sees the lock, so it has to be kept outside the object that set
    // it.
    EXPECT_TRUE(LibraryManager().CheckWardrobeWasLockedInBook("sea"));
    EXPECT_FALSE(library.CheckWardrobeWasLockedInBook("moon"));
    library.UnlockWardrobeInBook("sea");
    EXPECT_FALSE(library.CheckWardrobeWasLockedInBook("sea"));
}

} // namespace
} // namespace Fablekit
