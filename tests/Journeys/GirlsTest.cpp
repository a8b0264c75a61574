/*
 * Raises the girls' relationship levels from the dating page, from a book's window and from a
 * girl's own window, and checks that level, price, money and rewards agree with the server. The
 * tests set the server's player or its list of levels before the launch, then tap the upgrade
 * buttons and read the result from the screen, the player's profile and the server's record.
 * Several spoil, hold or refuse the upgrade request, or change the profile behind the app's back,
 * because the windows must then follow the server and not their own reckoning.
 */
#include "Platform/Outside/RecordFile.h"
#include "Support/AppTest.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/GirlWindow/GirlRewardCell.h"
#include "VemraSDK/UI/GirlWindow/GirlWindow.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {
namespace {

using namespace testing;

class Girls : public AppTest {
protected:
    // Sets the money, the meeting and the level on the server before the launch, so the app reads
    // them with its first profile.
    void LaunchHavingMet(const std::string& girl, int money, int level = 0) {
        server.ChangePlayer(
            Format(R"({"money": {0}, "met_girls": ["{1}"], "girl_levels": {"{1}": {2} } })", money, girl, level));
        LaunchToLibrary();
    }

    void OpenFromDatingPage(const std::string& girl) {
        Tap("tab_dating");
        Tap("girl_" + girl);
    }

    // Also used for the prize boxes; the wait gives the reply and the animation time before the
    // next tap.
    void Raise(const std::string& button) {
        Tap(button);
        driver.Wait(1.5);
    }

    // Must be called before the launch, as the levels come with the login's reply. The lambda
    // copies its arguments because it runs after this method has returned. Setting the levels on
    // the record changes the reply itself only because a JsonNode taken from another still refers
    // to the same content.
    void ServeLevels(const std::string& girl, const JsonNode& levels) {
        server.Edit("social-auth", [=](JsonNode reply) {
            JsonNode record = reply["player"]["relationships"]["lighthouse"][girl];
            record.Set("levels", levels);
        });
    }

    static int Level(const std::string& girl) {
        return PlayerManager::Instance()->GetGirlRelationshipData(girl)->CurrentLevel;
    }

    // Demands the same sum of the app and the server, so that money taken on one side only is
    // noticed.
    void ExpectMoney(int money) {
        EXPECT_EQ(PlayerManager::Instance()->Player()->Money, money);
        EXPECT_EQ(server.Player()["money"].AsInt(), money);
    }

    // The order of the conditions matters: a component of another type gives a null cell, which
    // must be ruled out first. The icon field may be absent from a cell, and a picture counts only
    // when it is visible and has its sprite.
    static bool ShowsPictureOf(const std::string& rewardId) {
        return std::ranges::any_of(Scenes::AllComponents(), [&](const auto& component) {
            const auto cell = std::dynamic_pointer_cast<GirlRewardCell>(component);
            Image icon;
            return cell && cell->RewardId() == rewardId && Binder(cell->Object()).OptionalField("icon", icon) &&
                   icon.ActiveInHierarchy() && icon.GetSprite();
        });
    }
};

TEST_F(Girls, AGirlMetInTheStoryIsRaisedWithWinningsToHerMiniStory) {
    // One short of the 390 that the loop below waits for, so at least one winning spin is needed.
    server.ChangeSettings(R"({"start": {"money": 389}})");
    LaunchToStory();
    ReadUntilControl("photo_buy");
    Tap("photo_close");
    Tap("story_back");
    Tap("slots");
    while (PlayerManager::Instance()->Player()->Money < 390) {
        Tap("spin");
        driver.Wait(6);
        // A spin may lead to prize boxes; those that are on the screen are opened, and otherwise
        // the loop just spins again.
        for (int box = 0; box < 9; ++box)
            if (driver.Find(Format("box_{0}", box)))
                Raise(Format("box_{0}", box));
    }
    Tap("slot_back");

    OpenFromDatingPage("iris");
    Tap("reward_iris_story");
    AwaitText("Grow closer first");
    Raise("girl_upgrade");
    Raise("girl_upgrade");
    Tap("reward_photo_iris_1");
    Tap("photo_close");
    EXPECT_TRUE(ShowsPictureOf("photo_iris_1"));
    Raise("girl_upgrade");
    Raise("girl_upgrade");
    // The winnings differ from run to run, so the server's own sum is the expected value and the
    // check is that the app agrees.
    ExpectMoney(server.Player()["money"].AsInt());
    Tap("reward_iris_story");
    EXPECT_TRUE(ShowsPictureOf("iris_story"));
    Tap("read");
    ReadUntilControl("book_complete_restart");

    std::vector<std::string> rewards;
    for (const JsonNode& record : RecordFile("analytics").ReadAll())
        if (record["name"].Value() == "girl_upgrade")
            rewards.push_back(record["parameters"]["reward_type"].Value() + ":" +
                              record["parameters"]["reward_id"].Value());
    // The events come in the order of the raises. The second and fourth levels bring something;
    // for the others the reward's id is empty and only the colon follows "none".
    EXPECT_THAT(rewards, ElementsAre("none:", "photo:photo_iris_1", "none:", "story:iris_story_ch1"));
}

TEST_F(Girls, TheBooksWindowShowsEachRewardAtOnceAndFollowsHerOwnWindow) {
    // Pays for exactly six raises: four in the book's window and two in her own, after which the
    // money must be 0.
    LaunchHavingMet("iris", 850);
    Tap("lighthouse");
    Tap("girls");
    AwaitText("You will meet her in the story");
    Raise("upgrade_iris");
    Raise("upgrade_iris");
    Tap("photo_close");
    Raise("upgrade_iris");
    Raise("upgrade_iris");
    reader.Await(StoryReader::ControlShows("read"));
    Tap("card_close");

    Tap("portrait_iris");
    Raise("girl_upgrade");
    Raise("girl_upgrade");
    // At her top level there is nothing left to raise, and the button must go from this window
    // and, below, from the book's window as well.
    EXPECT_FALSE(driver.Find("girl_upgrade"));
    Tap("girl_close");
    Tap("stories_view");
    EXPECT_FALSE(driver.Find("upgrade_iris"));
    ExpectMoney(0);
    Tap("iris_story");
    Tap("read");
    reader.AwaitStory();
}

TEST_F(Girls, TooLittleMoneyAndAFailedRequestChangeNothing) {
    LaunchHavingMet("maren", 60);
    OpenFromDatingPage("iris");
    EXPECT_TRUE(Shows("Not met yet"));
    Tap("girl_maren");
    // Only the first raise gets this result. It must leave both the level and the money alone, or
    // the second could not be paid.
    server.ReplaceResult("girl-relationship-upgrade", 0);
    Raise("girl_upgrade");
    EXPECT_EQ(Level("maren"), 0);
    Raise("girl_upgrade");
    Raise("girl_upgrade");
    EXPECT_EQ(Level("maren"), 1);
    // Three taps, two requests: the first is refused, the second takes 50 of the 60, and the third
    // is not sent because 10 is too little.
    EXPECT_EQ(server.Count("girl-relationship-upgrade"), 2);
    ExpectMoney(10);
}

TEST_F(Girls, ShowingHerAgainFollowsAProfileThatWasReadMeanwhile) {
    LaunchHavingMet("maren", 0);
    OpenFromDatingPage("maren");
    AwaitText(UiText("girl_window_dialog_text_0"));
    Tap("girl_close");
    // The profile changes while her window is closed. Reopening it must show the new level's text
    // and not the one it was last filled with.
    server.ChangePlayer(R"({"girl_levels": {"maren": 8}})");
    GameManager::Instance()->PlayerUpdateDataSilent();
    driver.Wait(1);
    Tap("girl_maren");
    AwaitText(UiText("girl_window_dialog_text_4"));
    AwaitText("You have won her heart");
}

TEST_F(Girls, HerPriceFollowsAProfileReadThatLandsWhileARaiseIsRefused) {
    LaunchHavingMet("maren", 1000);
    OpenFromDatingPage("maren");
    Text price;
    Binder(GUIController::Instance()->GirlWindow()->Object()).Field("upgradeCost", price);
    EXPECT_EQ(price.GetText(), "50");
    // The raise is under way at level 0 when the profile read brings level 2 and no money; only
    // then is the request let go, and the server refuses it. A window that restored its state from
    // before the tap would show 50 again.
    server.Hold("girl-relationship-upgrade");
    Tap("girl_upgrade");
    server.ChangePlayer(R"({"money": 0, "girl_levels": {"maren": 2}})");
    GameManager::Instance()->PlayerUpdateDataSilent();
    driver.Wait(1);
    server.Release("girl-relationship-upgrade");
    driver.Wait(1);
    EXPECT_EQ(Level("maren"), 2);
    EXPECT_EQ(price.GetText(), "110") << "the price of her third level";
}

TEST_F(Girls, ARaiseWhoseReplyIsCutShowsTheLevelAndPriceThatTheServerHolds) {
    LaunchHavingMet("iris", 300, 1);
    OpenFromDatingPage("iris");
    Text price;
    Binder(GUIController::Instance()->GirlWindow()->Object()).Field("upgradeCost", price);
    ASSERT_EQ(price.GetText(), "80");
    ASSERT_FALSE(ShowsPictureOf("photo_iris_1"));
    // The server carries out the raise and only its reply is damaged. The app has to find out the
    // level by itself: 300 - 80 = 220 money, level 2 and the next price of 110.
    server.Spoil("girl-relationship-upgrade", "");
    Raise("girl_upgrade");
    driver.Wait(1);
    ASSERT_EQ(server.Player()["girl_levels"]["iris"].AsInt(), 2);
    EXPECT_EQ(Level("iris"), 2);
    EXPECT_TRUE(ShowsPictureOf("photo_iris_1")) << "the reward of the level that the server gave";
    EXPECT_EQ(price.GetText(), "110");
    ExpectMoney(220);
    EXPECT_EQ(driver.Find("currency_money")->Text, "220");

    Raise("girl_upgrade");
    EXPECT_EQ(Level("iris"), 3);
    ExpectMoney(110);
    // One request for each tap; the raise whose reply was damaged must not be sent again, as that
    // would take the money twice.
    EXPECT_EQ(server.Count("girl-relationship-upgrade"), 2);
}

TEST_F(Girls, TheBooksWindowShowsTheRewardOfARaiseWhoseReplyIsCut) {
    LaunchHavingMet("iris", 850, 3);
    Tap("lighthouse");
    Tap("girls");
    server.Spoil("girl-relationship-upgrade", R"({"status": 1, "result_ent)");
    Raise("upgrade_iris");
    ASSERT_EQ(server.Player()["girl_levels"]["iris"].AsInt(), 4);
    EXPECT_EQ(Level("iris"), 4);
    // Takes the app's own sum as the expected one, so the real check is against the server's.
    ExpectMoney(PlayerManager::Instance()->Player()->Money);
    EXPECT_EQ(server.Count("girl-relationship-upgrade"), 1);
    Tap("stories_view");
    Tap("iris_story");
    // Her mini-story, which the server gave with the level, opens.
    reader.Await(StoryReader::ControlShows("read"), 5);
}

TEST_F(Girls, LockedRewardsTappedInTheSecretOrderSetOffTheEffect) {
    JsonArray levels;
    // The levels that carry photos, by index. With the story at index 4, the remaining ones carry
    // nothing.
    const std::map<int, const char*> photos{{0, "photo_maren_1"}, {3, "photo_maren_2"}, {7, "photo_edda"}};
    for (int index = 0; index < 8; ++index) {
        const char* reward = index == 4 ? "maren_story_ch1" : (photos.contains(index) ? photos.at(index) : "");
        // An empty id makes the first character the terminator, which turns the type into "none".
        levels.Add(JsonObject({{"cost", 1},
                               {"reward_type", index == 4 ? "story" : (*reward ? "photo" : "none")},
                               {"reward_id", reward}}));
    }
    ServeLevels("maren", levels);
    LaunchHavingMet("maren", 0);
    OpenFromDatingPage("maren");
    Effect hearts;
    Binder(GUIController::Instance()->GirlWindow()->Object()).Field("specialEffect", hearts);
    // Rewards of the levels with index 4, 7, 3, 0 and 0 again. The effect is checked before each
    // tap, so a shorter run that set it off would fail.
    for (const char* reward : {"maren_story", "photo_edda", "photo_maren_2", "photo_maren_1", "photo_maren_1"}) {
        EXPECT_FALSE(hearts.IsPlaying());
        Tap(std::string("reward_") + reward);
    }
    EXPECT_TRUE(hearts.IsPlaying());
}

TEST_F(Girls, AGirlWithOneLevelReachesTheTop) {
    // The only level gives neither a photo nor a story, so after the single raise the girl is at
    // her top and her story still stays locked.
    ServeLevels("maren", JsonNode::Parse(R"([{"cost": 50, "reward_type": "gift", "reward_id": "flowers"}])"));
    LaunchHavingMet("maren", 50);
    Tap("lighthouse");
    Tap("girls");
    Raise("upgrade_maren");
    EXPECT_FALSE(driver.Find("upgrade_maren"));
    Tap("portrait_maren");
    Tap("reward_maren_story");
    AwaitText("Grow closer first");
    EXPECT_FALSE(driver.Find("girl_upgrade"));
}

TEST_F(Girls, ANewLoginLeavesNoWindowOfTheOldProfileOpen) {
    // Enough for one raise only: the attempt that ends in the new login must cost nothing, or the
    // last one could not be made.
    LaunchHavingMet("iris", 50);
    Tap("lighthouse");
    Tap("girls");
    Tap("portrait_iris");
    server.ReplaceStatus("girl-relationship-upgrade", 2);
    Raise("girl_upgrade");
    Tap("message_button");
    Tap("lighthouse");
    Tap("girls");
    Raise("upgrade_iris");
    EXPECT_EQ(Level("iris"), 1);
}

TEST_F(Girls, ARewardLeftShiningInTheClosedWindowDoesNotRedrawTheLibrary) {
    LaunchHavingMet("iris", 80, 1);
    OpenFromDatingPage("iris");
    Raise("girl_upgrade");
    Tap("girl_close");
    driver.Wait(3);
    // The first drawing takes up whatever is still pending from the closing; the second must
    // report that nothing has changed, which an effect still running in the hidden window would
    // prevent.
    driver.Draw();
    driver.Wait(1);
    EXPECT_FALSE(driver.Draw());
}

TEST_F(Girls, APlayerWithoutTheSlotMachineHasNoWayToThem) {
    // The setting takes away both entrances, the button on the book's card and the girls on the
    // dating page, even for a girl already met.
    server.ChangeSettings(R"({"roulette_type": 0})");
    LaunchHavingMet("iris", 0);
    Tap("lighthouse");
    driver.Wait(1);
    EXPECT_FALSE(driver.Find("girls"));
    Tap("card_close");
    Tap("tab_dating");
    driver.Wait(1);
    EXPECT_FALSE(driver.Find("girl_iris"));
}

} // namespace
} // namespace Fablekit
