/*
 * Follows a reader through the library: opening cards, reading and continuing chapters, paying for
 * them with keys or crystals, restarting chapters and whole books, and moving between the tabs and
 * shelves. Each test sets the server's player or its book list, launches the app and taps controls
 * by name, then compares the screen, the app's profile and the server's record. Where a reply is
 * cut short, the server has already acted, and the tests demand that the app takes over the
 * server's state without sending the request again. Counts of requests are often compared with an
 * earlier count, because reading sends some of its own.
 */
#include "Core/BookManagement/BookManager.h"
#include "Platform/Base/Strings.h"
#include "Support/AppTest.h"
#include "Support/TemplateFields.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/Menu/DatingStoriesPage.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/MenuWindow.h"
#include "VemraSDK/Windows/PopupsWindowContainer.h"

namespace Fablekit {
namespace {

class LibraryTest : public AppTest {
protected:
    /// A reader of "lighthouse" who has read the first two chapters, and stands at the end of the second or in the
    /// third, which must be bought.
    void SetProgress(int chapter, int keys, bool finished = false) {
        // Progress is 1 at the end of a chapter and 0 in an unfinished one. SetProgress(2, 0) thus
        // gives two owned and completed chapters and no key for the third, while SetProgress(3, 2)
        // also owns the third and stands at its start.
        const bool atEnd = chapter == 2 || finished;
        server.ChangePlayer(Format(
            R"({"keys": {0}, "started_books": ["lighthouse"], "next_keys_time": 4000000000,
                "available_chapters": ["lighthouse_ch1", "lighthouse_ch2"{1}],
                "histories": {"lighthouse": {"hero_name": "Alex", "last_chapter_id": "lighthouse_ch{2}",
                    "last_part_id": "__default", "parent_part_id": "__default", "chapter_progress": {3},
                    "book_complete": {4}, "completed_chapters": ["lighthouse_ch1", "lighthouse_ch2"{5}]} } })",
            keys, chapter == 3 ? R"(, "lighthouse_ch3")" : "", chapter, atEnd ? 1 : 0, finished ? "true" : "false",
            finished ? R"(, "lighthouse_ch3")" : ""));
    }

    // The position is kept from before the first tap, as that tap may remove the control. The
    // second lands on the same spot a tenth of a second later, while the first is still being
    // handled.
    void DoubleTap(const std::string& name) {
        reader.Await(StoryReader::ControlShows(name));
        driver.Wait(1);
        const Driver::Control control = *driver.Find(name);
        driver.Tap(control.X, control.Y);
        driver.Wait(0.1);
        driver.Tap(control.X, control.Y);
    }

    /// From the card that this control opens, a restart that the server makes and whose reply is cut short.
    void RestartWithItsReplyCut(const std::string& card, const char* path, std::initializer_list<const char*> taps) {
        reader.Tap(card);
        reader.Tap("restart");
        // Set only after the restart choices are open, just before the taps that send the request.
        // The reply breaks off in the middle of a key, so it cannot be parsed.
        server.Spoil(path, R"({"status": 1, "result_ent)");
        for (const char* control : taps)
            reader.Tap(control);
        driver.Wait(2);
        // The app must not repeat the request: a second restart could take a second key.
        EXPECT_EQ(server.Count(path), 1);
    }

    // The app's own copy, returned by reference so that a test can make it differ from the
    // server's.
    static PlayerEntity& Profile() { return *PlayerManager::Instance()->Player(); }
};

TEST_F(LibraryTest, ReadsAChapterFromItsCardAndContinuesOnceToTheNext) {
    LaunchToLibrary();
    reader.Tap("lighthouse");
    AwaitText("Chapters: 3");
    EXPECT_FALSE(driver.Find("restart"));
    reader.Tap("read");
    ReadUntilControl("chapter_continue");
    driver.Wait(1);

    // Reading the chapter has saved already, so only the difference counts; two taps must bring
    // one save.
    const int saves = server.Count("save-book-progress");
    DoubleTap("chapter_continue");
    AwaitText("Chapter 2 of 3");
    driver.Wait(2);
    EXPECT_EQ(server.Count("save-book-progress") - saves, 1);
    EXPECT_EQ(server.Player()["histories"]["lighthouse"]["last_chapter_id"].Value(), "lighthouse_ch2");

    reader.Tap("card_close");
    driver.Wait(1);
    EXPECT_TRUE(Shows("The Night of Lanterns"));
    // The book is now begun, so its cell leads straight into the story, where it opened the card
    // the first time.
    reader.Tap("lighthouse");
    reader.AwaitStory();
}

TEST_F(LibraryTest, AChapterIsRestartedFromItsEnd) {
    LaunchToLibrary();
    OpenBook("express");
    ReadUntilControl("chapter_continue");
    reader.Tap("restart_chapter");
    reader.Await(StoryReader::ControlShows("read"));
    // The chapter is restarted on the server too, and the card then describes the book as one not
    // yet begun.
    EXPECT_EQ(server.Count("reset-last-chapter"), 1);
    EXPECT_TRUE(Shows("Chapters: 2"));
}

TEST_F(LibraryTest, AChapterThatMustBeBoughtIsRefusedWithoutAKeyAndTakesOneOtherwise) {
    SetProgress(2, 0);
    LaunchToLibrary();
    reader.Tap("lighthouse");
    AwaitText("Chapter 3 of 3");
    reader.Tap("read");
    AwaitText("Not enough keys");
    reader.Tap("not_enough_close");

    server.ChangePlayer(R"({"keys": 1})");
    // The key was added on the server only; this makes the app fetch it before the next tap on
    // "read".
    PlayerManager::Instance()->CheckCurrency();
    reader.Tap("read");
    reader.AwaitStory();
    EXPECT_EQ(server.Player()["keys"].AsInt(), 0);
    EXPECT_EQ(Profile().Keys, 0);
}

TEST_F(LibraryTest, AFinishedBookOffersOthersAndIsOnTheFinishedShelfAfterARelaunch) {
    SetProgress(3, 0);
    EarlierLaunch([](OtherLaunch& app) {
        app.Tap("lighthouse");
        app.ReadUntil(StoryReader::ControlShows("book_complete_restart"));
        // The book just finished must not be among those offered at its end.
        EXPECT_FALSE(StoryReader::ControlShows("lighthouse")(app.Look()));
        app.Tap("express");
        app.Await(StoryReader::TextShows("Chapters: 2"));
    });
    LaunchToLibrary();
    // Scrolls down to the finished shelf, which lies below the first screen.
    driver.Drag(10, 850, 10, 150);
    AwaitText("Finished");
    EXPECT_THAT(PlayerManager::Instance()->GetSortedCompletedBooks(), testing::ElementsAre("lighthouse"));
}

TEST_F(LibraryTest, RestartingABoughtChapterTakesOneKeyAndMovesTheBookOffTheFinishedShelf) {
    SetProgress(3, 2, true);
    LaunchToLibrary();
    reader.Tap("lighthouse");
    reader.Tap("restart");
    // Changes the app's copy only; the server still holds 2 keys. The refusal must therefore come
    // from the app itself, without a request.
    Profile().Keys = 0;
    reader.Tap("restart_chapter_for_key");
    reader.Tap("not_enough_close");
    EXPECT_EQ(server.Count("reset-last-chapter"), 0);

    Profile().Keys = 2;
    // Two quick taps may restart the chapter once and take one key, from 2 to 1, in the app as
    // well as on the server.
    DoubleTap("restart_chapter_for_key");
    reader.Tap("card_close");
    EXPECT_EQ(server.Count("reset-last-chapter"), 1);
    EXPECT_EQ(Profile().Keys, 1);
    EXPECT_EQ(server.Player()["keys"].AsInt(), 1);
    AwaitText("Come Back Home");
}

/// The server restarts the chapter and takes the key, and its reply is cut short.
TEST_F(LibraryTest, ARestartWhoseReplyIsLostTurnsTheOpenCardToTheServersChapter) {
    SetProgress(3, 2, true);
    LaunchToLibrary();
    RestartWithItsReplyCut("lighthouse", "reset-last-chapter", {"restart_chapter_for_key"});
    EXPECT_TRUE(Shows("Chapter 3 of 3")) << DescribeScreen();
    EXPECT_EQ(server.Player()["keys"].AsInt(), 1);
    // The server went from 2 keys to 1. An app that ignored the lost reply would show 2, and one
    // that both read the profile and deducted would show 0.
    EXPECT_EQ(Profile().Keys, 1) << "the key is not taken twice";
}

// The card's Read asks for the chapter, which the server answers "owned": only an answer that the app did not expect
// sends it to read the profile before the story opens.
TEST_F(LibraryTest, AnOwnedChapterIsReadWithoutAProfileReadUnlessTheAppBelievedOtherwise) {
    SetProgress(3, 2);
    LaunchToLibrary();
    for (const bool believedOwned : {true, false}) {
        SCOPED_TRACE(believedOwned ? "held as owned" : "held as not owned");
        if (!believedOwned)
            Profile().AvailableChapters.Erase("lighthouse_ch3");
        // Both counts are taken anew in each round, as the launch and the first round have already
        // added to them.
        const int reads = server.Count("get-user");
        const int asked = server.Count("chapter-for-keys");
        reader.Tap("banner");
        reader.Tap("read");
        reader.AwaitStory();
        EXPECT_EQ(server.Count("chapter-for-keys"), asked + 1);
        // The story reads the profile once as it opens.
        EXPECT_EQ(server.Count("get-user"), reads + (believedOwned ? 1 : 2));
        // In the second round this shows that the profile read has put the erased chapter back.
        EXPECT_TRUE(Profile().AvailableChapters.Contains("lighthouse_ch3"));
        Tap("story_back");
        driver.Wait(3);
    }
}

TEST_F(LibraryTest, RestartingAFinishedChapterTurnsTheOpenCardBackToIt) {
    SetProgress(2, 1);
    LaunchToLibrary();
    reader.Tap("lighthouse");
    AwaitText("Chapter 3 of 3");
    reader.Tap("restart");
    reader.Tap("restart_chapter");
    AwaitText("Chapter 2 of 3");
    reader.Tap("read");
    reader.AwaitStory();
    // Restarting and rereading a chapter that is owned costs nothing, so the single key must still
    // be there.
    EXPECT_EQ(server.Player()["keys"].AsInt(), 1);
}

TEST_F(LibraryTest, RestartingABookNeedsAConfirmationAndRunsOnce) {
    SetProgress(3, 2);
    LaunchToLibrary();
    reader.Tap("banner");
    reader.Tap("restart");
    reader.Tap("restart_book");
    reader.Tap("confirm_cancel");
    reader.Tap("restart_book");
    // Neither the cancelled confirmation nor the newly opened one may have sent anything yet.
    EXPECT_EQ(server.Count("reset-book"), 0);

    // The second tap falls on a confirmation already accepted and must not restart the book again.
    DoubleTap("confirm_accept");
    AwaitText("Chapters: 3");
    driver.Wait(2);
    EXPECT_EQ(server.Count("reset-book"), 1);
    EXPECT_TRUE(driver.Find("read"));
    EXPECT_FALSE(driver.Find("restart"));
}

// The server restarts the book, and its reply is cut short.
TEST_F(LibraryTest, ABookRestartWhoseReplyIsLostShowsTheServersPlaceOnTheCard) {
    SetProgress(3, 2);
    LaunchToLibrary();
    RestartWithItsReplyCut("banner", "reset-book", {"restart_book", "confirm_accept"});
    // Makes sure that the server really acted; otherwise the checks of the card below would be
    // about a restart that never took place.
    ASSERT_TRUE(server.Player()["histories"]["lighthouse"].IsMissing()) << "the server restarted it";
    EXPECT_TRUE(Shows("Chapters: 3")) << DescribeScreen();
    EXPECT_FALSE(driver.Find("restart"));
    EXPECT_FALSE(PlayerManager::Instance()->GetBookSaveData("lighthouse"));
}

TEST_F(LibraryTest, AMiniStoryIsBoughtWithCrystalsFromTheDatingPage) {
    server.ChangeSettings(R"({"roulette_type": 0})");
    LaunchToLibrary();
    reader.Tap("tab_dating");
    AwaitText("NOTES IN THE MARGIN");
    reader.Tap("iris_story");
    AwaitText("After Closing");
    EXPECT_FALSE(driver.Find("media"));
    reader.Tap("read");
    ReadUntilControl("book_complete_close");
    EXPECT_TRUE(Shows("The End"));
    EXPECT_EQ(server.Count("buy/chapter-for-crystals"), 1);
    // Only a bound on what was spent. The next line holds the app to the server's exact sum.
    EXPECT_LE(server.Player()["crystals"].AsInt(), 80);
    EXPECT_EQ(Profile().Crystals, server.Player()["crystals"].AsInt());

    reader.Tap("book_complete_restart");
    reader.Tap("confirm_accept");
    reader.Await(StoryReader::ControlShows("read"));
    // The restart made from the last page must clear the save on the device as well, and not only
    // bring back the card.
    EXPECT_FALSE(PlayerManager::Instance()->GetBookSaveData("iris_story"));
}

TEST_F(LibraryTest, AnInterruptedSwitchLeavesOnePageInItsPlace) {
    LaunchToLibrary();
    const Ref<MenuWindow> menu = GUIController::Instance()->MenuWindow();
    // Each tap comes 0.1 s after the last, before the pages have finished sliding, and the last
    // one repeats the tab already chosen.
    for (const char* tab : {"tab_all_books", "tab_your_books", "tab_dating", "tab_dating"}) {
        Tap(tab);
        driver.Wait(0.1);
    }
    // A broken-off slide must not leave the page beside its place: it has to rest at the origin,
    // with the other pages gone.
    EXPECT_EQ(menu->GetDatingPage()->Object().AnchoredPosition(), Vector2());
    EXPECT_TRUE(Shows("IRIS"));
    EXPECT_FALSE(driver.Find("lighthouse"));
}

TEST_F(LibraryTest, ASecondShelfBookOpensItsCardAndAnUnknownBookGetsNoCell) {
    // A finished book that the catalogue does not have. As it is the only finished one, the shelf
    // must not appear at all, not even as an empty heading.
    server.ChangePlayer(R"({"histories": {"withdrawn": {"last_chapter_id": "withdrawn_ch1", "book_complete": true}}})");
    LaunchToLibrary();
    driver.Drag(10, 850, 10, 150);
    driver.Wait(1);
    EXPECT_FALSE(Shows("Finished"));

    GUIController::Instance()->MenuWindow()->Show(1);
    driver.Wait(1);
    driver.Drag(10, 850, 10, 150);
    driver.Wait(1);
    // Taps by position, as the cell is reached where the scrolling has brought it.
    driver.Tap(100, 700);
    AwaitText("A summer job");
}

TEST_F(LibraryTest, TheOneBookLeftIsOfferedByName) {
    server.Edit("books/list", [](JsonNode result) {
        const std::vector<JsonNode> books = result["books"].Children();
        // Keeps two books. With "lighthouse" just finished, a single one is left to offer, and the
        // window names it instead of showing a choice.
        result.Set("books", JsonArray::Of(std::vector{books[0], books[1]}));
    });
    LaunchToLibrary();
    GUIController::Instance()->PopupsWindow()->ShowBookComplete("lighthouse");
    AwaitText("waiting for you: «The Midnight Express»");
    EXPECT_FALSE(driver.Find("book_complete_restart"));
    reader.Tap("start_book");
    AwaitText("Chapters: 2");
}

// The closing book is prepared as the library first shows, so a book left before the library was ever seen plays no
// flight; once the library has been seen, every book left flies into its tab.
TEST_F(LibraryTest, TheClosingBookFliesOnceTheLibraryHasBeenSeen) {
    // Looks half a second after the tap, in the middle of the flight. Both the book and its icon
    // must be visible, since an object that is opaque but has no picture would show nothing.
    const auto flies = [&] {
        driver.Wait(0.5);
        const auto book = FieldOf<SceneObject>(GUIController::Instance()->MenuWindow()->Object(), "animatedBook");
        return book.Alpha() == 1 && FieldOf<Image>(book, "bookIcon").IsEnabled();
    };
    LaunchToStory();
    reader.Tap("story_back");
    EXPECT_FALSE(flies());
    // Gives the library time to show itself, after which the next book left has to fly.
    driver.Wait(2);
    OpenBook("express");
    reader.Tap("story_back");
    EXPECT_TRUE(flies());
}

TEST_F(LibraryTest, AnEmptyLibraryHasNoBannerAndABookEndsWithoutOffers) {
    server.Edit("books/list", [](JsonNode result) { result.Set("books", JsonArray()); });
    LaunchToLibrary("tab_dating");
    EXPECT_FALSE(driver.Find("banner"));

    // The window is opened directly, as the empty library has no cell to start from. It must still
    // find the book's title, though it has no other book to offer.
    GUIController::Instance()->PopupsWindow()->ShowBookComplete("glasshouse");
    AwaitText("To be continued");
    EXPECT_TRUE(Shows("Restart: «The Glass Garden»"));
}

} // namespace

// The lines read since the last save are on the device only, and the restart drops them on the server.
TEST_F(LibraryTest, ARestartWhoseReplyIsLostLeavesTheServersSaveOverTheLinesReadOnTheDeviceOnly) {
    SetProgress(3, 2);
    LaunchToLibrary();
    OpenBook("lighthouse");
    for (int line = 0; line < 3; ++line) {
        driver.Wait(1);
        Tap("story_tap");
    }
    driver.Wait(1);
    // The device must be ahead of the server here. If the lines had not been counted, the 0
    // expected at the end would prove nothing.
    ASSERT_GT(BookManager::Instance()->SavedDataForBook()->LastStepId, 1);
    Tap("story_back");
    driver.Wait(3);
    // A cell opens the book being read, and the banner its card.
    RestartWithItsReplyCut("banner", "reset-last-chapter", {"restart_chapter_for_key"});
    // The server's save after the restart stands at step 0. Keeping the higher step from the
    // device would bring back lines that the restart has dropped.
    EXPECT_EQ(PlayerManager::Instance()->GetBookSaveData("lighthouse")->LastStepId, 0) << "the restart is undone";
    EXPECT_EQ(Profile().Keys, 1);
}

} // namespace Fablekit
