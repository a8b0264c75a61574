/*
 * Runs stories through the app's task loop and checks which tasks go on at once, where the run
 * stops, and what is saved, reported or logged on the way. Most tests publish parts, launch, read
 * on by taps, and then compare the screen and the managers' state with the test server's save, its
 * request counts and the recorded events. Faults are armed on the server right before the step
 * that should meet them, since arming them earlier could spoil another request. Two parameterised
 * suites repeat one scenario, the first over failures around a purchase and the second over
 * stories that never come to a stop by themselves.
 */
#include "Core/BookManagement/BookManager.h"
#include "Core/Tasks/TaskRun.h"
#include "Platform/Outside/RecordFile.h"
#include "Platform/Storage/Files.h"
#include "Support/StoryTest.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {
namespace {

using namespace Script;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using TaskLoop = StoryTest;

// The three reports stand for two tasks that go on at once and the line after them. All carry 2,
// the line's index counted from 0.
TEST_F(TaskLoop, TasksThatGoOnAtOnceAreReportedAsTheOneTheyStopAt) {
    Play({Task("continue_part"), Task("check_idfa", {{"branch_true", Line("Never")}, {"branch_false", Line("Never")}}),
          Line("One")});
    EXPECT_TRUE(Shows("One"));
    EXPECT_THAT(Reported("task_info", "step_index"), ElementsAre("2", "2", "2"));
    EXPECT_EQ(server.Count("save-book-progress"), 0);
}

TEST_F(TaskLoop, BackgroundsAndLaterPartsSaveOnTheServer) {
    const JsonNode change = Task("change_bg", {{"image", "other"}});
    Publish({{"p_1_1", {change, Line("One"), Goto("p_1_3")}},
             {"p_1_3", {Line("Two"), change, Line("Third"), Goto("p_1_4")}},
             {"p_1_4", {Line("Four")}},
             {"p_1_5", {}}});
    LaunchToStory();
    EXPECT_TRUE(Shows("One")) << "the first part sets its background without the wait";
    EXPECT_EQ(ServerSave()["last_bg_image"].Value(), "other");

    TapTo("Two");
    EXPECT_EQ(server.Count("save-book-progress"), 1);
    TapScene();
    EXPECT_FALSE(Shows("Third"));
    // The save is on the server while the wait of the background still holds back "Third", so
    // closing the app during that wait would not lose the step.
    EXPECT_EQ(ServerSave()["last_step_id"].AsInt(), 2);

    AwaitText("Third");
    TapTo("Four");
    EXPECT_EQ(ServerSave()["last_part_id"].Value(), "p_1_4");
    EXPECT_EQ(ServerSave()["parent_part_id"].Value(), "p_1_3");
    // Two of the four published parts come before p_1_4, which gives 2 / 4 = 0.5. The empty p_1_5
    // is there to be counted, so removing it would change the number.
    EXPECT_EQ(ServerSave()["chapter_progress"].AsDouble(), 0.5);
}

TEST_F(TaskLoop, ALostSaveCostsTheReaderNoLineAndNoName) {
    Publish({{"p_1_1",
              {SetBackground(), Line("One"), Task("input_your_hero_name", {{"text", "Name?"}}), Line("Hi PLAYER_NAME"),
               SetBackground(), Line("Two PLAYER_NAME"), SetBackground(), Line("Three")}}});
    LaunchToStory();
    reader.HeroName = "Al";
    // U+2068 and U+2069 are Unicode's first strong isolate and pop directional isolate. The name
    // is shown between them, so an expected text without them would not match.
    ReadUntilText("Hi \u2068Al\u2069");
    // The name has been given by now, and the next task is the background whose save gets lost.
    // After the message the story must go on at "Two" without asking for the name again.
    server.Drop("save-book-progress");
    TapScene();
    Tap("message_button");
    AwaitText("Two \u2068Al\u2069");

    TapTo("Three");
    driver.Wait(1);
    EXPECT_EQ(ServerSave()["last_step_id"].AsInt(), 8);
    EXPECT_EQ(ServerSave()["hero_name"].Value(), "Al");
}

// One way for a purchase to fail. Prepare acts on the server before the launch, so it can also
// reach the saves made on the way to the wardrobe.
struct RetryCase {
    const char* Name;
    /// Before the launch, and before the purchase.
    std::function<void(TestServer&)> Prepare;
    // Runs with the wardrobe open, just before the purchase is confirmed.
    std::function<void(TestServer&, Driver&)> Fault;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // bytes of the struct.
    friend void PrintTo(const RetryCase& test, std::ostream* out) { *out << test.Name; }
};

class ARetryBeforeTheFirstSaveAfterTheName : public StoryTest, public testing::WithParamInterface<RetryCase> {};

// The purchase's message signs in again while the server holds the save from before the name, or none.
TEST_P(ARetryBeforeTheFirstSaveAfterTheName, CostsTheReaderNoLineAndNoName) {
    Publish({{"p_1_1",
              {SetBackground(), Line("One"), Task("input_your_hero_name", {{"text", "Name?"}}), Line("Hi PLAYER_NAME"),
               Task("customize", {{"type", "outfit"}, {"id", "ferry_chest"}, {"default_id", "outfit_peacoat"}}),
               HeroLine("Dressed PLAYER_NAME"), SetBackground(), Line("Two PLAYER_NAME")}}});
    GetParam().Prepare(server);
    LaunchToStory();
    reader.HeroName = "Al";
    ReadUntilControl("wardrobe_confirm");
    // Counted before the fault, so that the comparison at the end covers the whole replay, from
    // the failed purchase to the last background.
    const int saves = server.Count("save-book-progress");

    GetParam().Fault(server, driver);
    reader.Tap("wardrobe_confirm");
    // A name unlike the first one: if the story asked for it a second time, the lines below would
    // show "Asked again" instead of "Al".
    reader.HeroName = "Asked again";
    reader.Tap("message_button");
    // The reading resumes at the line after the name, although the server has not been told of
    // either. The wardrobe then opens again and the purchase is repeated.
    AwaitText("Hi \u2068Al\u2069");
    TapScene();
    reader.Tap("wardrobe_confirm");
    AwaitText("Dressed \u2068Al\u2069");
    TapTo("Two \u2068Al\u2069");
    driver.Wait(1);
    // The only new save is that of the second background; neither the failed purchase nor the
    // replay of "Hi" may add one.
    EXPECT_EQ(server.Count("save-book-progress"), saves + 1);
    EXPECT_EQ(ServerSave()["last_step_id"].AsInt(), 8);
    EXPECT_EQ(ServerSave()["hero_name"].Value(), "Al");
    EXPECT_EQ(ServerSave()["last_hero_cloth_id"].Value(), "outfit_peacoat");
}

const auto NothingFirst = [](TestServer&) {};

// The last argument names each test after its case, so a Name has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    OfAPurchase, ARetryBeforeTheFirstSaveAfterTheName,
    testing::Values(RetryCase{"Dropped", NothingFirst, [](TestServer& server, Driver&) { server.Drop("buy/outfit"); }},
                    RetryCase{"UnderMaintenance", NothingFirst,
                              [](TestServer& server, Driver&) { server.ReplaceStatus("buy/outfit", 2); }},
                    // The save from before the name is accepted after the reader has read on.
                    RetryCase{"AfterASlowSave", [](TestServer& server) { server.Hold("save-book-progress"); },
                              [](TestServer& server, Driver& driver) {
                                  // The held save has to go through before the purchase fails. The
                                  // second's wait gives its reply time to arrive, so that the new
                                  // sign-in finds the older save on the server.
                                  server.Release("save-book-progress");
                                  driver.Wait(1);
                                  server.Drop("buy/outfit");
                              }}),
    [](const auto& info) { return std::string(info.param.Name); });

// Its button forgets the login and the profile, and so the reading that the server has not had.
TEST_F(TaskLoop, TheMessageOfAnAccountUsedElsewhereStillStartsFromTheServersSave) {
    Publish({{"p_1_1",
              {SetBackground(), Line("One"), Task("input_your_hero_name", {{"text", "Name?"}}), Line("Hi PLAYER_NAME"),
               Task("customize", {{"type", "outfit"}, {"id", "ferry_chest"}, {"default_id", "outfit_peacoat"}})}}});
    LaunchToStory();
    reader.HeroName = "Al";
    ReadUntilControl("wardrobe_confirm");
    server.ReplaceStatus("buy/outfit", 4);
    reader.Tap("wardrobe_confirm");
    reader.Tap("message_button");
    // The story starts at "One" and not at "Hi", because the server's save dates from before the
    // name; the name is therefore empty again.
    AwaitText("One");
    EXPECT_EQ(BookManager::Instance()->SavedDataForBook()->HeroName, "");
}

TEST_F(TaskLoop, TenThousandTasksInARowRunInOrder) {
    Tasks tasks{Line("One")};
    // The sounds are numbered from 0 to 9999, so the id left at the end shows that the last task
    // ran last. The whole row has to fit within the bound that the runaway stories below exceed.
    for (int sound = 0; sound < 10'000; ++sound)
        tasks.push_back(Task("play_sound", {{"sound", std::to_string(sound)}}));
    tasks.push_back(Line("Two"));
    Play(tasks);
    TapTo("Two");
    EXPECT_EQ(BookManager::Instance()->SoundId(), "9999");
}

// A story that would run on without showing anything. Parts is a function, so a long story is
// built when its test runs and not when the suite is registered.
struct RunawayCase {
    const char* Name;
    /// Entered after the first line.
    std::function<OrderedMap<Tasks>()> Parts;
    // The one error that the book may report for the whole run.
    const char* Error;

    friend void PrintTo(const RunawayCase& test, std::ostream* out) { *out << test.Name; }
};

// Makes a ring of the given number of parts behind an opening part that shows "One". Ring(3) goes
// from p_1_2 to p_1_3 to p_1_4 and back to p_1_2; p_1_1 is entered once and stays outside the
// ring.
OrderedMap<Tasks> Ring(int parts) {
    OrderedMap<Tasks> ring{{"p_1_1", {Line("One"), Goto("p_1_2")}}};
    for (int part = 2; part <= parts + 1; ++part)
        ring.Set(Format("p_1_{0}", part), {Goto(Format("p_1_{0}", part > parts ? 2 : part + 1))});
    return ring;
}

class ARunThatShowsNothing : public StoryTest, public testing::WithParamInterface<RunawayCase> {
protected:
    /// Of the analytics service and the crash reports, in the whole run of the app.
    size_t Records() const {
        // Adds up both services, because a run that repeats itself could flood either of them.
        size_t records = 0;
        for (const char* service : {"analytics", "crashes"})
            records += RecordFile(service).ReadAll().size();
        return records;
    }
};

TEST_P(ARunThatShowsNothing, StopsAtTheBookStartMessageHavingWrittenLittle) {
    Publish(GetParam().Parts());
    LaunchToStory();
    TapScene();
    // The limit is a fixed number, so the records may not grow with the steps that the loop takes
    // before it is stopped.
    EXPECT_LT(Records(), 300u);
    EXPECT_FALSE(Files::FileExists(temp / "data/records/analytics.jsonl.old"));
    EXPECT_THAT(BookErrors(), ElementsAre(GetParam().Error));
    EXPECT_FALSE(Shows("Never"));
    reader.Await(StoryReader::ControlShows("message_button"));

    // The button leads out of the story to the library, and no book may remain active behind it.
    reader.Tap("message_button");
    reader.Await(StoryReader::ControlShows(Book));
    EXPECT_FALSE(BookManager::Instance()->IsBookActive());
}

// Two different stops are covered. Parts that jump to each other end as an endless loop of jumps,
// while the other two cases end as too many tasks in a row. In the ring each part holds one jump,
// so about 16 rounds of MostSteps / 16 parts use up the steps.
INSTANTIATE_TEST_SUITE_P(
    UntilItsBound, ARunThatShowsNothing,
    testing::Values(RunawayCase{"ALoop",
                                [] {
                                    return OrderedMap<Tasks>{{"p_1_1", {Line("One"), Goto("p_1_2")}},
                                                             {"p_1_2", {Goto("p_1_3")}},
                                                             {"p_1_3", {Task("empty_task"), Goto("p_1_2")}}};
                                },
                                "Бесконечный цикл переходов"},
                    // Each part is entered fewer times than a loop would be.
                    RunawayCase{"ARing", [] { return Ring(TaskRun::MostSteps / 16); }, "Слишком много тасков подряд"},
                    RunawayCase{"ARunOfBackgrounds",
                                [] {
                                    Tasks tasks{Line("One")};
                                    // As many backgrounds as a run may have steps, so the run is
                                    // stopped before it reaches "Never".
                                    tasks.insert(tasks.end(), TaskRun::MostSteps, SetBackground());
                                    tasks.push_back(Line("Never"));
                                    return OrderedMap<Tasks>{{"p_1_1", tasks}};
                                },
                                "Слишком много тасков подряд"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TaskLoop, BadContentIsReportedAndPassedOver) {
    Publish({{"p_1_1",
              {Line(LostText), Task("customize", {{"type", "outfit"}, {"id", "none"}}), Task("dance"),
               Choice("Ask", {{"Answer", Task("check_config", {{"key", "unknown"}})}}), Line("One")}},
             {"p_1_2", {}},
             {"p_1_3", {Line("Two"), Goto("gone")}}});
    LaunchToStory();
    reader.Tap("option_0");
    AwaitText("One");
    TapTo("Two");
    TapScene();
    // The jump to a part that does not exist ends the chapter, and its completion is sent once.
    EXPECT_EQ(server.Count("complete-last-chapter"), 1);

    const std::string failed = "Не удалось выполнить таск";
    // Expected twice, for p_1_1 and for the empty p_1_2, since neither ends with a jump. The story
    // still runs on through both to "Two".
    const std::string unended = "Нет завершения part";
    EXPECT_THAT(BookErrors(),
                ElementsAre(failed, failed, failed, unended, unended, "Попытка перехода в несуществующий part"));
}

// What another packer let through reaches the runtime's log in every run, with the place that holds it.
TEST_F(TaskLoop, BadContentIsLoggedWithItsPlace) {
    Publish({{"p_1_1",
              {Line(LostText), Choice("Ask", {{"Answer", Task("dance")}}), Line("One"),
               Task("set_bg", {{"image", "moor"}}), Task("play_sound", {{"sound", "rain"}}),
               Task("play_animation", {{"animation", "spin"}}), Task("narrator_dialog"),
               Task("other_hero_dialog", {{"hero_id", "ghost"}, {"emotion", "happy"}, {"text", "Boo"}}),
               Task("show_item", {{"image", "spade"}, {"text", "One"}}),
               Task("force_change_character", {{"id", "nobody"}}), Line("Two")}},
             {"p_1_2", {Goto("p_1_1")}}});
    LaunchToStory();
    const std::string part = "book lighthouse, chapter lighthouse_ch1, part p_1_1";
    // Both messages are there before the choice is answered, so the "dance" inside an answer is
    // found without being run. Tasks are counted from 1 in the log.
    EXPECT_TRUE(Logged(part + ", task 1 needs the text \"lost_text\", which the book's table lacks"));
    EXPECT_TRUE(Logged(part + ", task 2: a task inside it is skipped: \"dance\" is not a valid \"task\""));
    reader.Tap("option_0");
    AwaitText("One");
    TapTo("Boo");
    EXPECT_TRUE(Logged(part + ", task 4: the background \"moor\" is not among the book's"));
    EXPECT_TRUE(Logged(part + ", task 5: the sound \"rain\" is not among the book's"));
    EXPECT_TRUE(Logged(part + ", task 6: the background has no animation \"spin\""));
    EXPECT_TRUE(Logged(part + ", task 7: The line has no text"));
    EXPECT_TRUE(Logged(part + ", task 8: the actor \"ghost\" speaks without a portrait"));
    // The item shows nothing, and the next tap goes on.
    TapScene();
    TapTo("Two");
    EXPECT_TRUE(Logged(part + ", task 9: the item \"spade\" is not among the book's"));
    EXPECT_TRUE(Logged(part + ", task 10: Path to preset is null or empty: the hero \"nobody\" is not among the "
                              "book's characters \"hero_ash\", \"hero_edda\""));
    TapScene();
    EXPECT_TRUE(Logged("Ошибка вызова таска: " + part + " ends without a jump; the next part follows"));
}

// A photo or audio message that the book does not have is logged with its place, and the story goes on past it, also
// after a relaunch.
TEST_F(TaskLoop, AnUnknownPhotoOrAudioMessageIsLoggedAndPassed) {
    // An unknown id must not stop the story, so each of the two tasks stands between lines that
    // have to be reached.
    Play({Line("One"), Task("show_photo", {{"image", "photo_ghost"}}), Line("Two"),
          Task("show_audio_message", {{"id", "audio_ghost"}}), Line("Third")});
    // Play puts its tasks into part_1_2, so that is the part named in the log.
    const std::string part = "book lighthouse, chapter lighthouse_ch1, part part_1_2";
    TapTo("Two");
    EXPECT_TRUE(Logged(part + ", task 2: the photo \"photo_ghost\" is not among the book's"));
    TapTo("Third");
    EXPECT_TRUE(Logged(part + ", task 4: the audio message \"audio_ghost\" is not among the book's"));
    EXPECT_FALSE(Shows("No connection")) << "no message for content that no retry mends";
    // Neither id is sent to the server, so there is no failed request that could bring up a
    // message.
    EXPECT_EQ(server.Count("discover-photo") + server.Count("discover-audio-message"), 0);
}

TEST_F(TaskLoop, TasksThatShowNothingLeaveTheTapUnlocked) {
    const JsonNode shake = Task("play_animation", {{"animation", "shake"}});
    Play({Line("One"), shake, Task("stop_sounds"), Line("Two"), shake, Task("show_item", {{"image", "none"}}),
          Line("Third"), Choice("Ask", {{"Hush", Task("stop_sounds")}}), Line("Four")});
    for (const char* next : {"Two", "Third"}) {
        // One tap gets only as far as the tasks that show nothing. The line after them must then
        // be reachable by tapping again, which a tap left locked would prevent.
        TapScene();
        EXPECT_FALSE(Shows(next));
        TapTo(next);
    }
    TapScene();
    reader.Tap("option_0");
    TapTo("Four");
}

TEST_F(TaskLoop, AWaitOfAClosedBookDoesNotMoveTheNextOne) {
    Play({Line("Zero"), Line("One"), Task("reward_player", {{"reward_id", "gift"}}), Line("Two")},
         R"({"rewards": {"gift": 7}})");
    TapTo("One");
    // Holding the reply keeps the story waiting at the reward while the book is opened anew.
    server.Hold("reward-user");
    TapScene();
    BookManager::Instance()->InitBook(Book, "");
    driver.Wait(5);
    // The late reply belongs to the earlier reading. If it still moved the story, the new reading
    // would go from "One" to "Two".
    server.Release("reward-user");
    driver.Wait(5);
    EXPECT_TRUE(Shows("One"));
    EXPECT_FALSE(Shows("Two"));
}

TEST_F(TaskLoop, ARewardIsPaidOnceAndARefusedOneGoesOn) {
    const JsonNode reward = Task("reward_player", {{"reward_id", "gift"}});
    Play({Line("One"), reward, Line("Two"), reward, Line("Third"), reward, Line("Four")},
         R"({"rewards": {"gift": 7}})");
    // A reference, so each check below reads the current balance. It is valid only as long as the
    // player object stays the same one.
    const int& crystals = PlayerManager::Instance()->Player()->Crystals;
    const int before = crystals;
    server.ReplaceResult("reward-user", 0);
    TapTo("Two");
    EXPECT_EQ(crystals, before);
    TapTo("Third");
    TapTo("Four");
    // Of three rewards with the same id the first is refused, the second pays 7 and the third pays
    // nothing more, so the sum is 7 and not 14.
    EXPECT_EQ(crystals, before + 7);
}

TEST_F(TaskLoop, ARewardWhoseReplyIsCutLeavesTheServersCrystalsForTheNextAnswer) {
    server.ChangeSettings(R"({"start": {"crystals": 5}})");
    Play({Line("One"), Task("reward_player", {{"reward_id", "gift"}}), Line("Two"),
          Choice("Ask", {{"Pay", Line("Bought")}, {"Walk", Line("Walked")}})},
         R"({"rewards": {"gift": 15}, "options": {"Pay": 7}})");
    // The reply breaks off in the middle of its JSON, after the server has paid: 5 + 15 = 20.
    server.Spoil("reward-user", R"({"status": 1, "result_ent)");
    TapTo("Two");
    driver.Wait(2);
    ASSERT_EQ(server.Player()["crystals"].AsInt(), 20);
    // The client reaches 20 as well, although the reward is requested only once. The purchase then
    // takes 7 from both balances and leaves 13.
    EXPECT_EQ(PlayerManager::Instance()->Player()->Crystals, 20);

    TapTo("Ask");
    reader.Tap("option_0");
    AwaitText("Bought");
    EXPECT_EQ(server.Player()["crystals"].AsInt(), 13);
    EXPECT_EQ(PlayerManager::Instance()->Player()->Crystals, 13);
    EXPECT_EQ(server.Count("reward-user"), 1);
}

TEST_F(TaskLoop, ForcedLooksGiveWayToTheOneWornBefore) {
    const auto force = [](const char* id) { return Task("force_change_outfit", {{"id", id}}); };
    const JsonNode check =
        Task("auto_check_premium", {{"branch_true", HeroLine("Dressed up")}, {"branch_false", HeroLine("Plain")}});
    // The same check runs three times: in the hero's own clothes, in the gown priced at 30, and
    // after the forced look is lifted. Two looks are forced in a row so that lifting them must
    // bring back the hero's own one and not "uniform".
    Play({check, force("uniform"), force("gown"), check, Task("unforce_change_outfit"), check},
         R"({"clothes": {"gown": 30}})");
    const std::string own = BookManager::Instance()->ClothId();
    EXPECT_TRUE(Shows("Plain"));

    // The second tap falls into the wait for the hero to leave.
    Tap("story_tap");
    Tap("story_tap");
    AwaitText("Dressed up");
    EXPECT_EQ(BookManager::Instance()->ClothId(), "gown");
    // Both forced changes are reported, so the second tap during the wait has not skipped either
    // of them.
    EXPECT_THAT(Reported("task_info", "task_type"), Contains("force_change_outfit").Times(2));
    TapTo("Plain");
    EXPECT_EQ(BookManager::Instance()->ClothId(), own);
    EXPECT_THAT(BookErrors(), IsEmpty());
}

TEST_F(TaskLoop, TheWardrobeOffersWhatEarlierPartsHaveBrought) {
    // The set opens once the story has gone on from p_1_2, the level that "cape" and "coat" name.
    // The second "coat" and "unlisted" are left out, and the order of the set is kept.
    Publish({{"p_1_2", {Line("One"), Goto("p_1_3")}}, {"p_1_3", {Line("Two")}}},
            R"({"clothes_sets": {"rain": ["coat", "cape", "coat", "unlisted"]},
                "min_level_availability_outfits_mapping": {"cape": "1_2", "coat": "1_2"}})");
    LaunchToStory();
    EXPECT_FALSE(BookManager::Instance()->FilteredOutfitsStyles().Contains("rain"));
    TapTo("Two");
    EXPECT_THAT(BookManager::Instance()->FilteredOutfitsStyles().At("rain"), ElementsAre("coat", "cape"));
}

TEST_F(TaskLoop, TheMarksOfACompletedBookSurviveItsLastSave) {
    Play({Line("One"), SetBackground(), Task("complete_chapter")});
    // With this result the book itself counts as completed, not just the chapter.
    server.Edit("complete-last-chapter", [](JsonNode reply) { reply.Set("result", 2); });
    TapScene();
    // The marks are read only after this save has gone out, because a save holding older progress
    // could overwrite them.
    AwaitRequest("save-book-progress");
    driver.Wait(1);
    EXPECT_TRUE(PlayerManager::Instance()->GetBookSaveData(Book)->BookComplete);
    EXPECT_TRUE(ServerSave()["book_complete"].AsBool());
    EXPECT_THAT(ServerSave()["completed_chapters"].AsStringList(), ElementsAre(Chapter));
    EXPECT_EQ(ServerSave()["chapter_progress"].AsDouble(), 1);
}

TEST_F(TaskLoop, ARefusedCompletionLeavesTheReaderAtTheLastLine) {
    Play({Line("One"), Line("Two"), Task("complete_chapter")});
    TapTo("Two");
    // Armed only once "Two" is on the screen, so it meets the completion that the next tap asks
    // for.
    server.ReplaceResult("complete-last-chapter", 0);
    TapScene();
    ReadUntilControl(Book);
    // The refusal leads back to the library. Opening the book again must show the last line, from
    // which the completion can be tried once more.
    OpenBook(Book);
    EXPECT_TRUE(Shows("Two"));
}

} // namespace
} // namespace Fablekit
