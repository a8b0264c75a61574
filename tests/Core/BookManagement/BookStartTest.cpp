/*
 * Plays whole launches against a test server and checks where a story starts, resumes or stops. A
 * test publishes a scenario, reaches the story by reading, from a server's save or after an
 * earlier launch, and then compares the screen, the save and the number of start-book requests.
 * That number tells how far a start came, since one that fails early sends none. The bare fixture
 * swaps single files of a minimal book, so that one failure can be told from another.
 */
#include "Core/BookManagement/BookManager.h"
#include "Support/ContentUpdateTest.h"
#include "Support/StoryTest.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {
namespace {

using namespace Script;
using testing::ElementsAre;

using BookStart = StoryTest;

/// How a line shows the hero's name: apart from the rest, whatever its direction.
std::string Isolated(const std::string& name) { return "\u2068" + name + "\u2069"; }

TEST_F(BookStart, TheHeroHasTheBooksDefaultNameUntilTheReaderGivesOne) {
    Play({Line("Zero"), Line("Hi PLAYER_NAME"), Task("input_your_hero_name", {{"text", "Name?"}}),
          Line("Bye PLAYER_NAME")});
    TapTo("Hi " + Isolated("Robin"));
    // Left before the name input is reached, so the default has to survive a reopening.
    LeaveAndReopen();
    EXPECT_TRUE(Shows("Hi " + Isolated("Robin")));

    // A name that looks like markup is expected back character for character, both at once and
    // after reopening.
    reader.HeroName = "<b>Al</b>";
    ReadUntilText("Bye " + Isolated("<b>Al</b>"));
    LeaveAndReopen();
    EXPECT_TRUE(Shows("Bye " + Isolated("<b>Al</b>")));
}

TEST_F(BookStart, ANameWithoutAVisibleCharacterIsNoName) {
    Play({Line("Zero"), Task("input_your_hero_name", {{"text", "Name?"}}), Line("Bye PLAYER_NAME, see you"),
          Task("input_your_hero_name", {{"text", "Again?"}}), Line("So PLAYER_NAME it is, and the rest reads on")});
    // Zero-width characters, blanks, a lone combining accent and a direction override: none is
    // visible by itself, so the default name stays.
    reader.HeroName = "\u200B\u200D\u2060\uFEFF \u3164\u0301\u202E";
    ReadUntilText("Bye " + Isolated("Robin") + ", see you");
    // Visible letters make it a name, and the override before them is kept on the screen and in
    // the save.
    reader.HeroName = "\u202EAl";
    ReadUntilText("So " + Isolated("\u202EAl") + " it is, and the rest reads on");
    EXPECT_EQ(BookManager::Instance()->SavedDataForBook()->HeroName, "\u202EAl");
}

TEST_F(BookStart, ANameCannotEndOrOpenAnIsolationOfItsOwn) {
    Play({Line("Zero"), Task("input_your_hero_name", {{"text", "Name?"}}), Line("Bye PLAYER_NAME, see you")});
    // The first character would close the isolation around the name and the last three would open
    // new ones, so all four must go. The override may stay, because the surrounding isolation ends
    // its effect.
    reader.HeroName = "\u2069\u202EAl\u2067\u2066\u2068";
    ReadUntilText("Bye " + Isolated("\u202EAl") + ", see you");
}

TEST_F(BookStart, ANameFromTheServersSaveIsHeldToWhatAReaderCanType) {
    Publish({{"part_1_2", {Line("Hi PLAYER_NAME"), SetBackground(), Line("Bye")}}});
    // A megabyte.
    std::string name;
    // One group takes 2 + 2 + 2 + 4 = 10 bytes in UTF-8, so 104,858 of them make 1,048,580, just
    // over 1,048,576.
    for (int count = 0; count < 104'858; ++count)
        name += "Ёжи🦔";
    // The field would take one unit more, which is half of the emoji.
    const std::string held = "Ёжи🦔Ёжи🦔Ёжи🦔Ёжи🦔Ёжи";
    // In UTF-16 a group is three letters and a pair, 5 units. Four groups and three letters make
    // 23; the next emoji would reach 25, past the 24 that the field takes.
    ResumeAt("part_1_2", 0, JsonObject({{"hero_name", name}}).ToString());
    AwaitText("Hi " + Isolated(held));
    TapTo("Bye");
    // The shortened name must also replace the long one in the server's save.
    EXPECT_EQ(ServerSave()["hero_name"].Value(), held);
}

TEST_F(BookStart, AfterAKillTheStoryReopensAtTheServersSave) {
    Publish({{"p_1_1", {Line("One"), SetBackground(), Line("Two"), Line("Third")}}});
    // This launch ends at "Third", ahead of the server's save, so the next one has to show "Two"
    // again.
    EarlierLaunch([](OtherLaunch& app) {
        app.AcceptConsent();
        app.ReadUntil(StoryReader::TextShows("Third"));
    });
    Launch();
    reader.AwaitStory();
    EXPECT_TRUE(Shows("Two"));
}

TEST_F(BookStart, AWardrobeOrAnAudioMessageThatWaitedAtAKillComesBack) {
    const JsonNode customize = Task("customize", {{"type", "outfit"}, {"id", "test"}});
    Publish(
        {{"p_1_1", {SetBackground(), customize, SetBackground(), Task("show_audio_message", {{"id", "audio_iris"}})}}},
        R"({"customize_task_clothes_sets": {"test": ["outfit_sweater"]}})");
    EarlierLaunch([](OtherLaunch& app) {
        app.AcceptConsent();
        app.Wait(10);
    });
    // Steps count from 1: background, wardrobe, background, audio message. So 2 is the waiting
    // wardrobe, and 4 below is the waiting message.
    ASSERT_EQ(ServerSave()["last_step_id"].AsInt(), 2);
    // The second launch must meet the wardrobe again before it reads on to the message.
    EarlierLaunch([](OtherLaunch& app) {
        app.Await(StoryReader::ControlShows("wardrobe_confirm"));
        app.ReadUntil(StoryReader::ControlShows("audio_buy"));
    });
    ASSERT_EQ(ServerSave()["last_step_id"].AsInt(), 4);
    Launch();
    reader.Await(StoryReader::ControlShows("audio_buy"));
}

TEST_F(BookStart, AChangeOfLanguageShowsTheSameLineAgain) {
    LaunchToStory();
    TapScene();
    const int step = BookManager::Instance()->SavedDataForBook()->LastStepId;
    const std::string narrator = BookManager::Instance()->Narrator;
    GameManager::Instance()->LoadLocalization("ru");
    // The first request came from opening the story, so a second one shows that the change of
    // language started the book anew.
    AwaitRequest("start-book", 2);
    driver.Wait(3);
    // Another narrator's name shows that the new texts are in use, and the unchanged step that the
    // restart did not move the story. The last tap checks that it can still go on.
    EXPECT_NE(BookManager::Instance()->Narrator, narrator);
    EXPECT_EQ(BookManager::Instance()->SavedDataForBook()->LastStepId, step);
    TapScene();
    EXPECT_GT(BookManager::Instance()->SavedDataForBook()->LastStepId, step);
}

// A saved place and the text that must be on the screen after resuming from it.
struct ResumeCase {
    const char* Name;
    const char* Part;
    int Step;
    const char* Shows;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // bytes.
    friend void PrintTo(const ResumeCase& test, std::ostream* out) { *out << test.Name; }
};

class Resuming : public StoryTest, public testing::WithParamInterface<ResumeCase> {};

TEST_P(Resuming, ShowsWhatTheReaderHasNotPassed) {
    // Serves both as a part's first step and inside a condition. Nothing named "None" is chosen
    // here, so the condition leads to this choice and "Never" stays unseen.
    const JsonNode choice = Choice("Ask", {{"Yes", Task("continue_part")}});
    Publish({{"p_1_1", {Line("Opening")}},
             {"p_1_2",
              {Line("One"), Line("Two PLAYER_NAME"), Task("input_your_hero_name", {{"text", "Name?"}}),
               IfChosen("None", Line("Never"), choice), Goto("p_1_1")}},
             {"p_1_3", {choice, Line("After")}}});
    ResumeAt(GetParam().Part, GetParam().Step);
    EXPECT_TRUE(Shows(GetParam().Shows)) << DescribeScreen();
}

// In p_1_2, step 2 is the line "Two", 3 the name input, 4 the nested choice and 5 the jump. Step 1
// leads on to "Two", but a choice at step 1, as in p_1_3, is asked again. Step 40 does not exist,
// so the part begins anew; p_1_9 does not exist either, so the story begins at p_1_1.
INSTANTIATE_TEST_SUITE_P(At, Resuming,
                         testing::Values(ResumeCase{"ALine", "p_1_2", 2, "Two \u2068Robin\u2069"},
                                         ResumeCase{"APartsFirstLine", "p_1_2", 1, "Two \u2068Robin\u2069"},
                                         ResumeCase{"TheNameInput", "p_1_2", 3, "Name?"},
                                         ResumeCase{"ANestedChoice", "p_1_2", 4, "Ask"},
                                         ResumeCase{"APartsFirstChoice", "p_1_3", 1, "Ask"},
                                         ResumeCase{"AJump", "p_1_2", 5, "Opening"},
                                         ResumeCase{"AStepThatIsGone", "p_1_2", 40, "One"},
                                         ResumeCase{"APartThatIsGone", "p_1_9", 2, "Opening"}));

TEST_F(BookStart, ABrokenScenarioStopsAtItsError) {
    // Without any part no scenario can be created, and the start must fail before it sends
    // start-book.
    Publish({});
    Launch();
    reader.AcceptConsent();
    reader.Await(StoryReader::ControlShows("message_button"));
    // The logged text says that the chapter could not be started, at the creation of the scenario.
    EXPECT_THAT(BookErrors(), ElementsAre("Неудалось запустить главу. Создание сценария"));
    EXPECT_EQ(server.Count("start-book"), 0);

    // The message's button tries again and fails again, which makes the second error counted
    // below. Only closing the message leads back to the library.
    reader.Tap("message_button");
    reader.Tap("message_close");
    reader.Await(StoryReader::ControlShows(Book));
    EXPECT_EQ(BookErrors().size(), 2u);
}

/// The starter book cut down to one English line, with none of its configuration's tables.
class BareBookStart : public ContentUpdateTest {
protected:
    // A file named in the changes takes the place of the one here and the rest stay valid, so a
    // test can break exactly one.
    void LaunchWith(const OrderedMap<std::string>& changes) {
        OrderedMap<std::string> files{
            {"start.json", R"({"default": {"last_chapter_id": "lighthouse_ch1", "last_part_id": "__default"}})"},
            {"book_config.json", "{}"},
            {"character_items.json", "{}"},
            {"localization_en.json", R"({"one": "One"})"},
            {"chapter_1.json", R"({"p_1_1": [{"task": "narrator_dialog", "text": "one"}]})"}};
        for (const auto& [name, bytes] : changes)
            files.Set(name, bytes);
        Publish("lighthouse", files);
        Launch();
        reader.AcceptConsent();
    }

    // The start must log the given step, but not the creation of the scenario, and send no
    // start-book beyond the earlier ones. Closing the message has to lead back to the library.
    void ExpectStopAt(const std::string& step, int earlierStarts = 0) {
        reader.Await(StoryReader::ControlShows("message_button"));
        // Leaves time for a late log entry or request, without which the checks for their absence
        // would prove little.
        driver.Wait(3);
        EXPECT_TRUE(Logged(step));
        EXPECT_FALSE(Logged("Создание сценария"));
        EXPECT_EQ(server.Count("start-book"), earlierStarts);
        reader.Tap("message_close");
        reader.Await(StoryReader::ControlShows("lighthouse"));
    }
};

TEST_F(BareBookStart, BrokenTextsStopAtTheirError) {
    // Valid JSON, but a list where a table of texts belongs.
    LaunchWith({{"localization_en.json", "[]"}});
    ExpectStopAt("Инициализация локализации");
}

TEST_F(BareBookStart, ABrokenConfigurationStopsAtItsError) {
    LaunchWith({{"book_config.json", "null"}});
    ExpectStopAt("Создание конфига");
}

TEST_F(BareBookStart, AChangeToALanguageWithoutTextsReadsOnInEnglish) {
    LaunchWith({{"localization_en.json", R"({"one": "One", "two": "Two"})"},
                {"chapter_1.json", R"({"p_1_1": [{"task": "narrator_dialog", "text": "one"},
                                                  {"task": "narrator_dialog", "text": "two"}]})"}});
    reader.AwaitStory();
    EXPECT_TRUE(Shows("One"));
    // Only English texts are published, so this language finds none of its own.
    GameManager::Instance()->LoadLocalization("ru");
    driver.Wait(3);
    EXPECT_FALSE(Logged("Инициализация локализации"));
    EXPECT_FALSE(StoryReader::ControlShows("message_button")(reader.Look()));
    // Nothing was tapped: a save at a part's first line leads on to the second, as in the resuming
    // cases.
    EXPECT_TRUE(Shows("Two")) << "the story goes on from its save, in the book's English";
}

TEST_F(BookStart, AFailedDownloadIsRetriedAndAFailedRequestLeavesTheStory) {
    LaunchToLibrary();
    // Two failures are prepared in the order in which a start meets them: first the download, then
    // the start-book request.
    server.Replace("android/lighthouse", 500, "");
    server.ReplaceResult("start-book", 0);
    Tap(Book);
    Tap("read");
    // This message is the download's, and its button must get the start as far as start-book. The
    // next message is that request's, and the same button leads back to the library.
    reader.Tap("message_button");
    AwaitRequest("start-book");
    reader.Tap("message_button");
    reader.Await(StoryReader::ControlShows(Book));
    EXPECT_FALSE(BookManager::Instance()->IsBookActive());

    // A lost answer to get-user must also end in a message and the library. The final opening
    // shows that no failure keeps the book from starting later.
    server.Drop("get-user");
    Tap(Book);
    reader.Tap("message_button");
    reader.Await(StoryReader::ControlShows(Book));
    OpenBook(Book);
}

TEST_F(BookStart, ASecondStartSupersedesTheFirst) {
    Publish({{"p_1_1", {Line("One"), Line("Two")}}});
    LaunchToLibrary();
    // Both starts are made with no wait between them, so the first is still under way when the
    // second arrives.
    LibraryManager::Instance()->RunBook("express", {});
    LibraryManager::Instance()->RunBook(Book, {});
    reader.AwaitStory();
    EXPECT_TRUE(Shows("One"));
    // Only the second start may reach the server, and the book that was given up must still count
    // as never launched.
    EXPECT_EQ(server.Count("start-book"), 1);
    EXPECT_TRUE(PlayerManager::Instance()->IsFirstLaunchHistoryById("express"));
}

TEST_F(BookStart, OpeningACompletedChapterMovesOnToTheNext) {
    Play({Line("One"), Task("complete_chapter")});
    TapScene();
    // Asks for the chapter just completed, yet the save must move to the next one, with its
    // progress at 0.
    LibraryManager::Instance()->RunBook(Book, {}, Chapter);
    AwaitRequest("start-book", 2);
    EXPECT_EQ(BookManager::Instance()->SavedDataForBook()->LastChapterId, "lighthouse_ch2");
    EXPECT_EQ(BookManager::Instance()->SavedDataForBook()->ChapterProgress, 0);
}

} // namespace
} // namespace Fablekit
