/*
 * Drives the running app through the test server and the visible buttons and checks how
 * `GameManager` and the windows behave when a request fails, repeats or ends unclearly. A typical
 * test plants a faulty reply, starts an action, taps the message window and then compares what
 * reached the server, the screen or the stored preferences. Replies are planted before the action,
 * because the next matching request uses them.
 */
#include "VemraSDK/Initialization/GameManager.h"

#include "Platform/Storage/Preferences.h"
#include "Support/ContentUpdateTest.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/BooksBundlesSystem/BundlesManager.h"
#include "VemraSDK/Localization/LanguageHelper.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Slots/SlotWindow.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {
namespace {

using namespace testing;

class Hub : public ContentUpdateTest {
protected:
    static Ref<GameManager> Game() { return GameManager::Instance(); }
    void AwaitLibrary() { reader.Await(StoryReader::ControlShows("lighthouse")); }

    // The pause lasts `seconds`, and the extra half second after resuming lets the app react
    // before a test looks at the result.
    void StayAway(double seconds) {
        driver.Pause();
        driver.Wait(seconds);
        driver.Resume();
        driver.Wait(0.5);
    }
};

TEST_F(Hub, OnlyALongPauseReadsTheProfileAgain) {
    Configure(R"({"game": {"return_from_pause": 60}})");
    LaunchToLibrary();
    const int reads = server.Count("get-user");
    server.ChangePlayer(R"({"crystals": 777})");
    // Sixty seconds equals the configured limit and doesn't count as longer, so no request goes
    // out. Sixty-one does.
    StayAway(60);
    EXPECT_EQ(server.Count("get-user"), reads);

    // The refresh after the pause fails first, and the retry from the message window then reads
    // the changed 777.
    server.ReplaceResult("get-user", 0);
    StayAway(61);
    Tap("message_button");
    AwaitLibrary();
    EXPECT_TRUE(Shows("777"));
}

TEST_F(Hub, TheSlotWindowOpensOnceAfterItsRefreshSucceeds) {
    LaunchToLibrary();
    server.Drop("get-user");
    GUIController::Instance()->ShowSlotWindow({});
    Tap("message_button");
    AwaitLibrary();

    const int reads = server.Count("get-user");
    server.ReplaceResult("get-user", 0);
    GUIController::Instance()->ShowSlotWindow({});
    GUIController::Instance()->ShowSlotWindow({});
    Tap("message_button");
    driver.Wait(2);
    // Two calls, one failed refresh and the retry add up to only two profile reads.
    EXPECT_EQ(server.Count("get-user"), reads + 2);
    EXPECT_TRUE(GUIController::Instance()->SlotWindow()->IsEnabled());
}

TEST_F(Hub, TheDeviceIsWipedOnlyOnceTheServerHasDeletedTheAccount) {
    LaunchToStory();
    Preferences::SetString("kept", "yes");
    server.Drop("user/delete");
    Game()->DeleteAccount();
    AwaitText(UiText("network_error"));
    Tap("message_button");
    reader.AwaitStory();
    EXPECT_TRUE(Preferences::HasKey("kept"));

    // This deletion gets its reply, and the app starts over at the consent prompt. The preference
    // is gone by the time that prompt is answered.
    Game()->DeleteAccount();
    Tap("consent_send");
    EXPECT_FALSE(Preferences::HasKey("kept"));
    reader.AwaitStory();
}

// A reply cut short leaves unsaid whether the server deleted the account: the app asks, and ends as the server did.
TEST_F(Hub, ADeletionWhoseReplyIsCutEndsAsTheServerDid) {
    const std::string cut = R"({"status": 1, "result_ent)";
    LaunchToLibrary();
    // The case without a deletion runs first, because the second one needs an account that still
    // exists.
    for (const bool deleted : {false, true}) {
        SCOPED_TRACE(deleted ? "the server deleted it" : "the server did not act");
        Preferences::SetString("kept", "yes");
        const int sent = server.Count("user/delete");
        // `Spoil` lets the server act and cuts only the reply, while `Replace` answers in its
        // place, as the player record below confirms.
        if (deleted)
            server.Spoil("user/delete", cut);
        else
            server.Replace("user/delete", 200, cut);
        Game()->DeleteAccount();
        driver.Wait(2);
        // Exactly one more deletion request: the app finds out the outcome without sending it
        // again.
        EXPECT_EQ(server.Count("user/delete"), sent + 1);
        EXPECT_EQ(server.Player().IsNull(), deleted);
        EXPECT_EQ(Preferences::HasKey("kept"), !deleted);
        EXPECT_FALSE(Shows(UiText("error_account_used_title")));
        if (!deleted) {
            EXPECT_TRUE(Shows(UiText("network_error")));
            Tap("message_button");
            continue;
        }
        Tap("consent_toggle");
        Tap("consent_send");
        reader.AwaitStory();
    }
}

TEST_F(Hub, TheLanguageChangesOnlyAfterItsDownload) {
    LaunchToLibrary();
    const std::vector<std::string> english = driver.Look().Texts;
    server.Replace("info_version.json", 500, "");
    Game()->LoadLocalization("ru");
    AwaitText(UiText("bundles_error"));
    EXPECT_EQ(LanguageHelper::CurrentLanguage(), "en");
    Tap("message_button");
    AwaitLibrary();
    EXPECT_EQ(LanguageHelper::CurrentLanguage(), "ru");
    EXPECT_NE(driver.Look().Texts, english);

    Tap("lighthouse");
    Tap("read");
    AwaitText("Загрузка ");
}

TEST_F(Hub, APhotoLoadAlwaysCallsBack) {
    LaunchToLibrary();
    int ends = 0;
    const auto load = [&] { Game()->LoadPhoto("photo_edda", "lighthouse", [&] { ++ends; }); };
    load();
    // With the photo's bundle loaded, the callback runs before `LoadPhoto` returns.
    EXPECT_EQ(ends, 1);

    // Dropping the bundle forces a download, whose failure must still end in one callback.
    BundlesManager::Instance()->Unload({{"photos/lighthouse"}});
    server.Replace("info_version.json", 500, "");
    load();
    Tap("message_button");
    EXPECT_EQ(ends, 2);
    load();
    AwaitLibrary();
    EXPECT_EQ(ends, 3);
}

TEST_F(Hub, BooksFollowTheLanguageTheCatalogueAndTheProfile) {
    Publish("config", {{"config.json", R"({
        "languages": {"en": {"default_book": "express", "available_books": ["lighthouse", "gone", "express", "glasshouse"],
                             "finished_books": ["express"]},
                      "ru": {"library_first_shelf": ["gone"]}},
        "shop_bundles": [{"id": "a", "price": 1, "reward_type": "keys"}, {"id": "a", "price": 2, "reward_type": "keys"}]})"}});
    LaunchToLibrary();
    EXPECT_EQ(Game()->ShopBundles.At("a").Price, 1);

    PlayerEntity* player = PlayerManager::Instance()->Player();
    player->BookVariants = {{"lighthouse", "b"}, {"b", "c"}, {"express", "express_b"}};
    LibraryManager::Instance()->BooksBundleData.At("glasshouse").LockedCountries = {player->Country};
    // `glasshouse` drops out because it is locked for the player's country. A shelf that the
    // configuration lists itself is returned as written, as `gone` shows for Russian below.
    EXPECT_THAT(Game()->GetBooksForFirstShelf(), ElementsAre("lighthouse", "express"));
    EXPECT_THAT(Game()->GetBooksForSecondShelf(), ElementsAre("express", "lighthouse"));
    // Variants are followed to the end: lighthouse leads to b, and b to c. The locked glasshouse
    // gives way to the default express, whose variant is express_b.
    EXPECT_EQ(Game()->GetStarterBook("lighthouse"), "c");
    EXPECT_EQ(Game()->GetStarterBook("glasshouse"), "express_b");
    EXPECT_TRUE(Game()->IsBookFinished("express"));

    LanguageHelper::SetCurrentLanguage("ru");
    EXPECT_THAT(Game()->GetBooksForFirstShelf(), ElementsAre("gone"));
    EXPECT_FALSE(Game()->IsBookFinished("express"));

    Game()->SetConfig(std::make_shared<GameConfig>());
    EXPECT_EQ(Game()->GetStarterBook(""), "b");
}

} // namespace

} // namespace Fablekit
