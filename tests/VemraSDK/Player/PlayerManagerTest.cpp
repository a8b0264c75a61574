/*
 * Drives the player manager inside the launched app against a scripted server, and compares the
 * player held in memory with the server's own record. Operations answer through callbacks that
 * write short notes. Outcome lets the requests end and hands over the notes in the order they
 * came, so a test starts an operation, takes its outcome and then looks at balances, saves and
 * request counts. Notes that are not taken would run into the next outcome.
 */
#include "VemraSDK/Player/PlayerManager.h"

#include "Platform/Storage/Preferences.h"
#include "Support/AppTest.h"
#include "VemraSDK/BookAnalytics/AnalyticsTypes.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/WebRequestLoader.h"

#include <limits>

namespace Fablekit {
namespace {

using testing::ElementsAre;

const std::string Book = "lighthouse";
const std::string MiniStory = "iris_story";
const std::string SavePath = "save-book-progress";

PlayerManager& Keeper() { return *PlayerManager::Instance(); }
// Hands out the live player for writing. A test can set a balance here without the server knowing,
// which makes the two sides disagree on purpose.
PlayerEntity& Player() { return *Keeper().Player(); }

StorySaveDataEntity SaveAt(const std::string& chapterId, int step) {
    StorySaveDataEntity save;
    save.LastChapterId = chapterId;
    save.LastPartId = "part_2";
    save.LastStepId = step;
    return save;
}

class PlayerManagerTest : public AppTest {
protected:
    void SetUp() override {
        // Set before the launch, so the app starts with it. The test of pauses stays away for 3,
        // longer than the 1 given here, and expects the request to go out again.
        Configure(R"({"game": {"return_from_pause": 1}})");
        LaunchToLibrary();
        driver.Wait(1);
    }

    Action Note(const std::string& name) {
        return [this, name] { _notes.push_back(name); };
    }
    UnlockAction NoteStatus() {
        return [this](UnlockStatus status) { _notes.push_back(NameOf(status)); };
    }

    /// Lets the requests end, checks that the overlay is down, and takes the callbacks' notes.
    std::string Outcome() {
        driver.Wait(0.5);
        // An EXPECT, because the fatal ASSERT forms work only in functions that return void.
        EXPECT_FALSE(GUIController::Instance()->WebRequestLoader()->IsEnabled());
        // The exchange leaves the list empty for the next operation. An empty result means that no
        // callback ran.
        return Strings::Join(std::exchange(_notes, {}), " ");
    }

    // Needed after server.ChangePlayer, which alters just the server's record. A failed ASSERT
    // ends this helper but not the test that called it; the same goes for Start and
    // CompleteAndContinue.
    void ReadProfile() {
        GameManager::Instance()->PlayerUpdateDataSilent(Note("read"));
        ASSERT_EQ(Outcome(), "read");
    }

    // Does not wait for the reply, so several calls can pile up behind one request. The note tells
    // which caller was answered.
    void Save(const std::string& bookId, StorySaveDataEntity save, const std::string& note) {
        Keeper().SaveBookProgress(bookId, save, Note(note), Note("failed"));
    }

    /// Starts the chapter and stands in its middle.
    void Start(const std::string& bookId, const std::string& chapterId) {
        Keeper().StartBook(bookId, chapterId, Note("started"), Note("failed"));
        ASSERT_EQ(Outcome(), "started");
        Save(bookId, SaveAt(chapterId, 5), "saved");
        ASSERT_EQ(Outcome(), "saved");
    }

    void CompleteAndContinue(const std::string& bookId) {
        // Runs as the success callback of CompleteChapter, so the move to the next chapter begins
        // after the completion has been answered. If either step fails, the outcome is "failed"
        // and the assertion below reports it.
        const auto goOn = [=, this] { Keeper().SaveChapterIsComplete(bookId, Note("continued"), Note("failed")); };
        Keeper().CompleteChapter(bookId, goOn, Note("failed"));
        ASSERT_EQ(Outcome(), "continued");
    }

    JsonNode ServerSave(const std::string& bookId) { return server.Player()["histories"][bookId]; }

private:
    std::vector<std::string> _notes;
};

TEST_F(PlayerManagerTest, AChapterAndAGirlsLevelAreChargedOnce) {
    const int keys = Player().Keys;
    Keeper().UnlockChapter(Book, "lighthouse_ch3", NoteStatus());
    EXPECT_EQ(Outcome(), "Success");
    // The second unlock succeeds without a charge, which is why both balances below are down by
    // one key and not two.
    Keeper().UnlockChapter(Book, "lighthouse_ch3", NoteStatus());
    EXPECT_EQ(Outcome(), "SuccessFree");
    EXPECT_TRUE(Keeper().ChapterIsAvailable("lighthouse_ch3"));
    EXPECT_EQ(Player().Keys, keys - 1);
    EXPECT_EQ(server.Player()["keys"].AsInt(), keys - 1);

    server.ChangePlayer(R"({"money": 100000, "met_girls": ["iris"]})");
    ReadProfile();
    const auto iris = Keeper().GetGirlRelationshipData("iris");
    int money = Player().Money;
    // Each pass buys the next level and takes its cost off the expected balance. The upgrade after
    // the last level must answer "Already" and cost nothing.
    for (const GirlLevelData& level : iris->Levels) {
        Keeper().UpgradeGirlRelationship(iris, NoteStatus());
        EXPECT_EQ(Outcome(), "Success");
        money -= level.Cost;
    }
    Keeper().UpgradeGirlRelationship(iris, NoteStatus());
    EXPECT_EQ(Outcome(), "Already");
    EXPECT_EQ(Player().Money, money);
    EXPECT_EQ(server.Player()["money"].AsInt(), money);
    // The rewards of the levels have arrived as well: a photo is open, and a chapter of the mini
    // story can be read.
    EXPECT_EQ(Keeper().GetPhotoStatus("photo_iris_1"), MediaStatus::open);
    EXPECT_TRUE(Keeper().ChapterIsAvailable("iris_story_ch1"));
}

TEST_F(PlayerManagerTest, APriceAtTheLeastIntPaysWithoutOverflow) {
    server.ChangePlayer(R"({"money": 100000, "met_girls": ["iris"]})");
    ReadProfile();
    const auto iris = Keeper().GetGirlRelationshipData("iris");
    // The server's list of levels names the price; ours takes the real one.
    const auto hostile = std::make_shared<GirlRelationshipData>(GirlRelationshipData{
        .Id = iris->Id, .BookId = iris->BookId, .Levels = {{.Cost = std::numeric_limits<int>::min()}}});
    // Taking the least int from 5 would give 5 + 2147483648 = 2147483653, above the greatest int,
    // 2147483647. The balance has to stop there instead of wrapping.
    Player().Money = 5;
    Keeper().UpgradeGirlRelationship(hostile, NoteStatus());
    EXPECT_EQ(Outcome(), "Success");
    EXPECT_EQ(Player().Money, std::numeric_limits<int>::max());
}

TEST_F(PlayerManagerTest, APhotoIsDiscoveredThenBoughtOnce) {
    Keeper().PhotoWasDiscovered.Subscribe(this, Note("discovered"));
    Keeper().PhotoWasBought.Subscribe(this, Note("bought"));
    const int crystals = Player().Crystals;
    EXPECT_EQ(Keeper().GetPhotoStatus("photo_edda"), MediaStatus::locked);

    // The second discovery of the same photo raises no event and leaves its status as it was.
    for (const char* expected : {"discovered", ""}) {
        Keeper().DiscoverPhoto("photo_edda");
        EXPECT_EQ(Outcome(), expected);
        EXPECT_EQ(Keeper().GetPhotoStatus("photo_edda"), MediaStatus::discovered);
    }
    const int charged = crystals - LibraryManager::Instance()->GetPhotoCost(Book, "photo_edda");
    // The first round answers before the event, hence "Success bought", and leaves the crystals
    // alone. In the second the server already counts the photo as sold, and reading its word again
    // brings the balance down to the charged amount.
    for (const auto& [expected, balance] : {std::pair{"Success bought", crystals}, {"Already", charged}}) {
        // Makes the player forget the photo, so that the second round is not settled from memory.
        Player().AvailablePhotos.clear();
        Keeper().UnlockPhoto(Book, "photo_edda", NoteStatus());
        EXPECT_EQ(Outcome(), expected);
        EXPECT_EQ(Keeper().GetPhotoStatus("photo_edda"), MediaStatus::open);
        EXPECT_EQ(Player().Crystals, balance) << "deducting is the caller's part; the server's word is read again";
    }
    EXPECT_EQ(server.Player()["crystals"].AsInt(), charged);
}

TEST_F(PlayerManagerTest, APurchaseWhoseReplyIsLostIsNotSentAgain) {
    const int keys = Player().Keys;
    // The server carries out the purchase and only then loses the reply, so the key is already
    // spent when the app sees a failure.
    server.Drop("chapter-for-keys", When::AfterActing);
    Keeper().UnlockChapter(Book, "lighthouse_ch3", NoteStatus());
    EXPECT_EQ(Outcome(), "Failure");

    // Closing the message leads back to the library with the server's state: the chapter is open
    // and one key is gone, though the purchase was sent just once.
    reader.Tap("message_button");
    reader.Await(StoryReader::ControlShows(Book));
    EXPECT_TRUE(Keeper().ChapterIsAvailable("lighthouse_ch3"));
    EXPECT_EQ(Player().Keys, keys - 1);
    EXPECT_EQ(server.Count("chapter-for-keys"), 1);
}

TEST_F(PlayerManagerTest, ARefusedPurchaseChangesNothingButTheBalancesThatTheServerHolds) {
    server.ChangePlayer(R"({"crystals": 0, "keys": 0, "money": 0, "met_girls": ["iris"]})");
    ReadProfile();
    // Looked up at each call, because a profile read may put new data in place of the old.
    const auto iris = [] { return Keeper().GetGirlRelationshipData("iris"); };
    const auto snapshot = [&] {
        const PlayerEntity& p = Player();
        // The tuple holds copies, so "before" does not follow later changes to the player.
        return std::tuple(p.Keys, p.Crystals, p.Money, iris()->CurrentLevel, p.AvailableChapters, p.AvailablePhotos,
                          p.DiscoveredPhotos, p.AvailableAudioMessages, p.DiscoveredAudioMessages);
    };
    const auto before = snapshot();
    // As if the balances had been spent on another device.
    const auto believeRich = [] { Player().Keys = 2, Player().Crystals = 100, Player().Money = 100000; };
    const BookEntity& book = *LibraryManager::Instance()->GetBook(Book);
    const std::pair<std::string, Action> purchases[] = {
        {"chapter-for-keys", [&] { Keeper().UnlockChapter(Book, "lighthouse_ch3", NoteStatus()); }},
        {"chapter-for-crystals", [&] { Keeper().UnlockChapter(MiniStory, "iris_story_ch1", NoteStatus()); }},
        {"buy/photo", [&] { Keeper().UnlockPhoto(Book, "photo_edda", NoteStatus()); }},
        {"buy/audio-message", [&] { Keeper().UnlockAudioMessage(book, "audio_iris", NoteStatus()); }},
        {"girl-relationship-upgrade", [&] { Keeper().UpgradeGirlRelationship(iris(), NoteStatus()); }}};

    for (const auto& [path, buy] : purchases) {
        SCOPED_TRACE(path);
        // The server still holds zeros. With rich balances in memory the purchase gets past any
        // local check and is the server's to refuse; afterwards the snapshot must show the zeros
        // again.
        believeRich();
        buy();
        EXPECT_EQ(Outcome(), "NotEnoughCurrency");
        EXPECT_EQ(snapshot(), before);
        believeRich();
        // This time the reply is a plain failure and not a lack of currency. The balances must
        // still return to the server's, so they are raised again before the purchase.
        server.ReplaceStatus(path, 0);
        buy();
        EXPECT_EQ(Outcome(), "Failure");
        EXPECT_EQ(server.Count(path), 2);
        EXPECT_EQ(snapshot(), before);
    }

    // The balances are back at zero here, so both purchases are refused without a request: the
    // counts stay at two each, 4 in all. The photo answers "Failure" where the girl answers
    // "NotEnoughCurrency".
    Keeper().UnlockPhoto(Book, "photo_edda", NoteStatus());
    Keeper().UpgradeGirlRelationship(iris(), NoteStatus());
    EXPECT_EQ(Outcome(), "Failure NotEnoughCurrency");
    EXPECT_EQ(server.Count("buy/photo") + server.Count("girl-relationship-upgrade"), 4);
}

TEST_F(PlayerManagerTest, SavesWaitForTheOneInFlightAndEveryCallerIsAnswered) {
    Start(Book, "lighthouse_ch1");
    Start("express", "express_ch1");
    const int sent = server.Count(SavePath);

    // With the reply held, "a" stays in flight and "b", "c" and "d" have to wait. The mini story
    // is answered at once, as its save needs no server, and the local save at step 9 sends
    // nothing.
    server.Hold(SavePath);
    Save(Book, SaveAt("lighthouse_ch1", 6), "a");
    Save(Book, SaveAt("lighthouse_ch1", 7), "b");
    Save("express", SaveAt("express_ch1", 2), "c");
    Save(Book, SaveAt("lighthouse_ch1", 8), "d");
    Save(MiniStory, SaveAt("iris_story_ch1", 1), "mini");
    Keeper().LocalSaveBookProgress(Book, SaveAt("lighthouse_ch1", 9));
    EXPECT_EQ(Outcome(), "mini");
    EXPECT_EQ(server.Count(SavePath), sent + 1);

    server.Release(SavePath);
    // After "a", one request with step 8 answers both "b" and "d", and another answers "c". That
    // makes three requests for four callers, and a book's waiting saves come together even though
    // "c" was asked for before "d".
    EXPECT_EQ(Outcome(), "a b d c");
    EXPECT_EQ(server.Count(SavePath), sent + 3);
    EXPECT_EQ(ServerSave(Book)["last_step_id"].AsInt(), 8);
    EXPECT_EQ(Keeper().GetBookSaveData("express")->LastStepId, 2);
    EXPECT_EQ(Keeper().GetBookSaveData(Book)->LastStepId, 9) << "a late reply must not take the reader back";
    EXPECT_EQ(JsonNode::Parse(server.Last(SavePath).Body).Members().Keys().back(), "id");

    // The refusal meets the first save, for "express", and must not hold up the one for the other
    // book behind it.
    server.ReplaceResult(SavePath, 0);
    Save("express", SaveAt("express_ch1", 3), "a");
    Save(Book, SaveAt("lighthouse_ch1", 10), "b");
    EXPECT_EQ(Outcome(), "failed b");
    EXPECT_EQ(Keeper().GetBookSaveData("express")->LastStepId, 3) << "kept for the next save";
    // The server still has step 2 for "express". Reading the profile must not replace the newer
    // step 3 that it never accepted.
    ReadProfile();
    EXPECT_EQ(Keeper().GetBookSaveData("express")->LastStepId, 3);
    EXPECT_EQ(ServerSave("express")["last_step_id"].AsInt(), 2);
}

TEST_F(PlayerManagerTest, ABookIsReadChapterByChapter) {
    EXPECT_EQ(Keeper().GetBookState(Book, "lighthouse_ch1"), BookState::BookNotStarted);
    Start(Book, "lighthouse_ch1");
    CompleteAndContinue(Book);
    EXPECT_EQ(Keeper().GetBookState(Book, "lighthouse_ch1"), BookState::ChapterComplete);
    EXPECT_EQ(Keeper().GetBookState(Book, "lighthouse_ch2"), BookState::ChapterNotComplete);
    EXPECT_EQ(ServerSave(Book)["last_chapter_id"].Value(), "lighthouse_ch2");
    EXPECT_EQ(ServerSave(Book)["last_part_id"].Value(), "__default");
    EXPECT_EQ(ServerSave(Book)["chapter_progress"].AsFloat(), 0);

    // The second chapter has been opened but not completed, so the call succeeds and leaves the
    // save where it is.
    Keeper().SaveChapterIsComplete(Book, Note("continued"), Note("failed"));
    EXPECT_EQ(Outcome(), "continued");
    EXPECT_EQ(ServerSave(Book)["last_chapter_id"].Value(), "lighthouse_ch2") << "an unread chapter is not skipped";

    CompleteAndContinue(Book);
    EXPECT_EQ(ServerSave(Book)["last_chapter_id"].Value(), "lighthouse_ch2") << "the next one must be bought";
    // Buying the third chapter also moves the waiting save into it, with progress back at 0.
    Keeper().UnlockChapter(Book, "lighthouse_ch3", NoteStatus());
    EXPECT_EQ(Outcome(), "Success");
    EXPECT_EQ(ServerSave(Book)["last_chapter_id"].Value(), "lighthouse_ch3");
    EXPECT_EQ(ServerSave(Book)["chapter_progress"].AsFloat(), 0);

    // No chapter follows the third, so the save stays in it with progress 1, and the book counts
    // as complete even after the profile is read again.
    CompleteAndContinue(Book);
    ReadProfile();
    EXPECT_EQ(Keeper().GetBookSaveData(Book)->ChapterProgress, 1);
    EXPECT_EQ(Keeper().GetBookState(Book, "lighthouse_ch3"), BookState::BookComplete_IsLastChapter);
    Start("express", "express_ch1");
    Start("glasshouse", "glasshouse_ch1");
    EXPECT_THAT(Keeper().GetSortedCompletedBooks(), ElementsAre(Book));
    // The book started last comes first.
    EXPECT_THAT(Keeper().GetSortedNotCompletedBooks(), ElementsAre("glasshouse", "express"));
}

TEST_F(PlayerManagerTest, RestartsClearAChapterOrTheBookAfterItsSaves) {
    Start(Book, "lighthouse_ch1");
    Keeper().MakeChose(Book, "lighthouse_ch1_tea");
    CompleteAndContinue(Book);
    Keeper().MakeChose(Book, "lighthouse_ch2_boat");
    CompleteAndContinue(Book);

    // The third chapter is not bought, so the save still stands in the second. The restart takes
    // back that chapter's option and its completion and keeps those of the first. The third
    // callback answers when the whole book is cleared instead, as in the mini story's test below.
    Keeper().ResetLastChapter(Book, Note("chapter"), Note("failed"), Note("book"));
    EXPECT_EQ(Outcome(), "chapter");
    const auto save = Keeper().GetBookSaveData(Book);
    EXPECT_EQ(save->LastChapterId, "lighthouse_ch2");
    EXPECT_EQ(save->ChapterProgress, 0);
    EXPECT_THAT(*save->UsedOptions, ElementsAre("lighthouse_ch1_tea"));
    EXPECT_THAT(*save->CompletedChapters, ElementsAre("lighthouse_ch1"));

    Save(Book, *save, "a");
    Save(Book, *save, "b");
    // Asked for while the saves are still under way. The reset has to wait for both, since a save
    // that reached the server after it would bring the book back.
    Keeper().ResetBook(Book, Note("reset"), Note("failed"));
    EXPECT_EQ(Outcome(), "a b reset");
    EXPECT_FALSE(Keeper().GetBookSaveData(Book));
    EXPECT_TRUE(ServerSave(Book).IsMissing());
}

TEST_F(PlayerManagerTest, AMiniStorysSaveLivesOnTheDeviceAndSurvivesEveryProfileRead) {
    Keeper().MakeDefaultDataForBook(MiniStory, SaveAt("iris_story_ch1", 0));
    ReadProfile();
    Keeper().CompleteChapter(MiniStory, Note("complete"), Note("failed"));
    // Taken down by hand, because Outcome expects no overlay and no further step follows the
    // completion here.
    GUIController::Instance()->WebRequestLoader()->Hide();
    EXPECT_EQ(Outcome(), "complete");

    const std::string brokenGirl = R"({"relationships": {"b": {"g": {"levels": [{"reward_type": "Photo"}]}}}})";
    const std::string brokenQuest = R"({"current_roulette_quest": 5})";
    // Three profiles that cannot be used: null, a quest that is a number, and a girl's level with
    // an unreadable reward. Initialize returns false for each, yet the mini story's progress must
    // be there, as it comes from the device.
    for (const std::string& profile : {std::string("null"), brokenQuest, brokenGirl}) {
        Keeper().Instantiate();
        EXPECT_FALSE(Keeper().Initialize(JsonNode::Parse(profile))) << profile;
        EXPECT_EQ(Keeper().GetBookState(MiniStory, "iris_story_ch1"), BookState::BookComplete_IsLastChapter);
    }
    Keeper().Instantiate();
    // Saved before the profile is there. An ordinary book must not end up among the mini books
    // that are kept on the device.
    Keeper().LocalSaveBookProgress(Book, SaveAt("lighthouse_ch1", 1));
    Keeper().Initialize(nullptr);
    EXPECT_THAT(Player().MiniBooks.Keys(), ElementsAre(MiniStory));

    // Restarting the mini story's chapter clears the whole story, so the "book" callback answers.
    // The device is left with an empty list of histories, and no save or restart was ever sent.
    Keeper().ResetLastChapter(MiniStory, Note("chapter"), Note("failed"), Note("book"));
    EXPECT_EQ(Outcome(), "book");
    EXPECT_EQ(Preferences::GetString("LOCAL_SAVE"), R"({"histories":{}})");
    EXPECT_EQ(server.Count(SavePath) + server.Count("last-chapter"), 0);
}

TEST_F(PlayerManagerTest, AnUnreadableProfileShowsTheErrorMessage) {
    // Sets the quest through a copy of the player's node, which counts on copies sharing their
    // data with the entity.
    server.Edit("get-user", [](JsonNode entity) { JsonNode(entity["player"]).Set("current_roulette_quest", 5); });
    GameManager::Instance()->PlayerUpdateDataSilent(Note("read"));
    // The read is answered even though the profile was unusable; the message has to be closed on
    // the way.
    reader.Tap("message_button");
    driver.Wait(1);
    EXPECT_EQ(Outcome(), "read");
}

TEST_F(PlayerManagerTest, AReturnFromAPauseLeavesNoEarlierReadUnanswered) {
    // Pauses the app while a request is held and waits after the return until the same request has
    // gone out a second time. Only then are the replies released, so the caller has to be answered
    // although its first request was overtaken.
    const auto pauseDuring = [this](const std::string& path, const Action& start) {
        const int count = server.Count(path);
        server.Hold(path);
        start();
        AwaitRequest(path, count + 1);
        driver.Pause();
        driver.Wait(3);
        driver.Resume();
        AwaitRequest(path, count + 2);
        server.Release(path);
    };
    pauseDuring("get-user", [this] { GameManager::Instance()->PlayerUpdateDataSilent(Note("read")); });
    driver.Wait(2);
    // Two requests went out, but the caller hears "read" once.
    EXPECT_EQ(Outcome(), "read");

    pauseDuring("get-currency", [this] { reader.Tap("rewards"); });
    reader.Await(StoryReader::ControlShows("daily_claim"));
    reader.Tap("currency_crystals");

    // The pause falls between tapping "read" and the story, which must still open.
    pauseDuring("get-user", [this] {
        reader.Tap(Book);
        reader.Tap("read");
    });
    reader.AwaitStory();
}

TEST_F(PlayerManagerTest, WhatIsUnknownOrUnreadableFailsCleanly) {
    const Action ok = Note("ok"), failed = Note("Failure");
    // Gives CheckCurrency a date that cannot be read.
    server.Edit("get-currency", [](JsonNode entity) { entity.Set("next_update", "soon"); });
    // The book has no save yet, so completing, continuing and restarting it all have nothing to
    // work on. The last operation passes on whatever the lookup of an unknown girl returns.
    const Action operations[] = {
        [&] { Keeper().StartBook("nowhere", "lighthouse_ch1", ok, failed); },
        [&] { Keeper().CompleteChapter(Book, ok, failed); },
        [&] { Keeper().SaveChapterIsComplete(Book, ok, failed); },
        [&] { Keeper().ResetLastChapter(Book, ok, failed, ok); },
        [&] { Keeper().ResetBook(Book, ok, failed); },
        [&] { Keeper().CheckCurrency(ok, failed); },
        [&] { Keeper().UnlockPhoto("nowhere", "photo_edda", NoteStatus()); },
        [&] { Keeper().UpgradeGirlRelationship(Keeper().GetGirlRelationshipData("nobody"), NoteStatus()); }};
    for (const Action& operation : operations) {
        operation();
        // Each operation must answer exactly once; a second callback would show up as a second
        // word. The difference of the addresses gives the operation's index.
        EXPECT_EQ(Outcome(), "Failure") << "operation " << &operation - operations;
    }
    Keeper().OpenGirl("nobody");
    EXPECT_FALSE(Keeper().IsGirlOpenned("nobody"));
    EXPECT_FALSE(Keeper().GirlUpgradeAvailable("nobody"));
}

TEST_F(PlayerManagerTest, RewardsAreClaimedOnceAndOnlyAwardsAreMultiplied) {
    // The second claim of the same daily reward is refused.
    for (const char* expected : {"claimed", "failed"}) {
        Keeper().GetFreeDailyReward(Note("claimed"), Note("failed"));
        EXPECT_EQ(Outcome(), expected);
    }
    server.ReplaceResult("reward-user", 1);
    for (const char* expected : {"Success", "Already"}) {
        Keeper().RewardPlayer("gift", NoteStatus());
        EXPECT_EQ(Outcome(), expected);
    }

    std::vector<int> changes;
    Keeper().onPlayerCrystalsUpdate.Subscribe(this, [&](int delta) { changes.push_back(delta); });
    Player().SubscriptionMultiplier = 2;
    Player().SubscriptionCrystals = 30;
    Keeper().IncrementCrystals(10, CurrencyAccrualType::Award);
    Keeper().SetUserVip("vip");
    for (const int delta : {10, 0, -10})
        Keeper().IncrementCrystals(delta, CurrencyAccrualType::Award);
    server.ReplaceResult("activate-subscription-crystals", 1);
    Keeper().CheckSubscriptionCrystalReward(Note("claimed"), Note("failed"));
    EXPECT_EQ(Outcome(), "claimed");
    // The first award of 10 stays 10, as the player is not yet VIP. After that 10 becomes 20 with
    // the multiplier of 2, 0 raises no event, and -10 is not doubled. The 30 subscription crystals
    // arrive as they are, because they are no award.
    EXPECT_THAT(changes, ElementsAre(10, 20, -10, 30));
    EXPECT_EQ(Player().SubscriptionCrystals, 0);
}

TEST_F(PlayerManagerTest, BalancesStopAtTheEndsOfTheirRangeAndTellTheirRealChange) {
    constexpr int Most = std::numeric_limits<int>::max(), Least = std::numeric_limits<int>::min();
    std::vector<int> changes;
    Keeper().onPlayerCrystalsUpdate.Subscribe(this, [&](int delta) { changes.push_back(delta); });
    Keeper().onPlayersKeysUpdate.Subscribe(this, [&](int delta) { changes.push_back(delta); });
    Keeper().onPlayerMoneyUpdate.Subscribe(this, [&](int delta) { changes.push_back(delta); });
    Keeper().onPlayerEnergyUpdate.Subscribe(this, [&](int delta) { changes.push_back(delta); });
    // Each balance has room for 2 more, so adding 5, or even the greatest int, must report a
    // change of 2.
    Player().Crystals = Player().Keys = Player().Money = Player().Energy = Most - 2;

    Keeper().IncrementCrystals(5, CurrencyAccrualType::Daily);
    Keeper().IncrementKeys(5);
    Keeper().IncrementMoney(Most, CurrencyAccrualType::SlotReward);
    Keeper().IncrementEnergy(5, CurrencyAccrualType::SlotReward);
    EXPECT_THAT(changes, ElementsAre(2, 2, 2, 2));
    EXPECT_EQ(Player().Crystals, Most);
    EXPECT_EQ(Player().Keys, Most);
    EXPECT_EQ(Player().Money, Most);
    EXPECT_EQ(Player().Energy, Most);

    changes.clear();
    Player().Crystals = Least + 1;
    // One step above the least int, the balance can fall by just 1, and -1 is what the listeners
    // hear.
    Keeper().IncrementCrystals(Least, CurrencyAccrualType::Undefined);
    Player().SubscriptionMultiplier = 3;
    Keeper().SetUserVip("vip");
    Player().Crystals = 0;
    // Tripled, this is 3 * 1073741823 = 3221225469, beyond the greatest int. The award is held to
    // 2147483647, and from 0 that is also the reported change.
    Keeper().IncrementCrystals(Most / 2, CurrencyAccrualType::Award);
    EXPECT_THAT(changes, ElementsAre(-1, Most));
    EXPECT_EQ(Player().Crystals, Most);
}

} // namespace
} // namespace Fablekit
