/*
 * Checks how the shell around the stories behaves: the currency bar, the daily reward, the
 * settings, language changes, account deletion and the rating prompt. A test first prepares the
 * server, the configuration or the preferences, then launches the app, taps through it and
 * compares what the screen shows with the client's profile and the server's player. Time belongs
 * to the driver, so waits of seconds or of days move the app's countdowns. The order of preparing
 * before launching matters, since the launch brings these values into the app.
 */
#include "Platform/Outside/RecordFile.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "Support/AppTest.h"
#include "VemraSDK/BookAnalytics/AnalyticsTypes.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Tutorial/TutorialController.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "VemraSDK/Windows/CurrencyBottomWindow.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/MenuWindow.h"
#include "VemraSDK/Windows/PopupsWindowContainer.h"

#include <algorithm>

namespace Fablekit {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ShellTest : public AppTest {
protected:
    // The opener differs by place: "settings" in the library, "story_settings" in a story. The
    // settings window is left open, so the caller has to close it.
    void SwitchToRussian(const char* opener) {
        for (const char* control : {opener, "language", "language_ru", "language_apply"})
            reader.Tap(control);
    }

    static PlayerEntity& Profile() { return *PlayerManager::Instance()->Player(); }

    /// Each notification that the app has planned, as its id, a colon and its title.
    static std::vector<std::string> PlannedNotifications() {
        // Records of other calls are passed over, so a notification that was scheduled and later
        // withdrawn would still be listed.
        std::vector<std::string> planned;
        for (const JsonNode& record : RecordFile("notifications").ReadAll())
            if (record["call"].Value() == "schedule")
                planned.push_back(record["id"].Value() + ": " + record["title"].Value());
        return planned;
    }
};

TEST_F(ShellTest, AShowDuringAHideKeepsTheLibraryAndTheCurrencyBar) {
    LaunchToLibrary();
    const auto gui = GUIController::Instance();
    gui->MenuWindow()->Hide();
    gui->CurrencyWindow()->ShowCurrency(false);
    // The short wait puts the Show in the middle of the Hide. If the end of the Hide still took
    // effect, the books would be gone two seconds later.
    driver.Wait(0.2);
    gui->MenuWindow()->Show();
    driver.Wait(2);
    EXPECT_TRUE(driver.Find("lighthouse"));
    // The bar was hidden by a call of its own, yet showing the menu alone has to bring it back.
    EXPECT_TRUE(driver.Find("currency_crystals"));
}

TEST_F(ShellTest, TheCurrencyBarCountsInStepsAndEndsOnTheLatestBalance) {
    LaunchToLibrary();
    driver.Wait(1);
    PlayerManager::Instance()->IncrementCrystals(-12, CurrencyAccrualType::Undefined);
    // The change of 12 is counted in five steps of 12 / 5 = 2 in whole numbers, and the last step
    // takes the rest: 98, 96, 94, 92, then 88 instead of 90.
    for (const char* step : {"98", "96", "94", "92", "88"})
        AwaitText(step, 0.2);

    PlayerManager::Instance()->IncrementCrystals(50, CurrencyAccrualType::Undefined);
    // The second change arrives while the first is still being counted. The bar must end at 88 +
    // 50 - 1 = 137 and not stop at 138.
    PlayerManager::Instance()->IncrementCrystals(-1, CurrencyAccrualType::Undefined);
    driver.Wait(2);
    EXPECT_THAT(driver.Look().Texts, Contains("137"));
}

TEST_F(ShellTest, TheDailyRewardShowsWhatItGrantsAndIsClaimedOnce) {
    // The configuration and the server name the same amount, so what the window shows can be
    // compared with what is granted.
    Configure(R"({"game": {"free_daily_gems": 7}})");
    server.ChangeSettings(R"({"daily_crystals": 7})");
    LaunchToLibrary();
    reader.Tap("rewards");
    reader.Await(StoryReader::ControlShows("daily_claim"));
    EXPECT_THAT(driver.Look().Texts, Contains("7"));

    reader.Tap("daily_claim");
    reader.Await(StoryReader::ControlShows("reward_claim"));
    driver.Wait(1);
    // The place is remembered so that the second tap hits the same spot even if the button has
    // gone by then. Two credits would give 114.
    const Driver::Control claim = *driver.Find("reward_claim");
    driver.Tap(claim.X, claim.Y);
    driver.Tap(claim.X, claim.Y);
    EXPECT_EQ(Profile().Crystals, 107);

    // The seconds are left out of the awaited text, because they run on while the test looks.
    AwaitText("Next in 23:59:");
    EXPECT_FALSE(driver.Find("daily_claim"));
    EXPECT_EQ(server.Player()["crystals"].AsInt(), 107);
    EXPECT_THAT(PlannedNotifications(), Contains("101: " + UiText("notification_title_free_reward")));
    reader.Tap("currency_crystals");
    reader.Await(StoryReader::ControlShows("lighthouse"));

    driver.Wait(3);
    // The first Draw uses up whatever is still waiting to be drawn. The next one comes after two
    // seconds, long enough for a countdown in seconds to have ticked, and must find nothing new.
    driver.Draw();
    driver.Wait(2);
    EXPECT_FALSE(driver.Draw()) << "the hidden countdown must not redraw the library";
}

TEST_F(ShellTest, ADailyRewardThatABalanceReadHoldsIsNotCreditedAgainAtItsPopup) {
    Configure(R"({"game": {"free_daily_gems": 7}})");
    server.ChangeSettings(R"({"daily_crystals": 7})");
    LaunchToLibrary();
    reader.Tap("rewards");
    reader.Tap("daily_claim");
    reader.Await(StoryReader::ControlShows("reward_claim"));
    // The count is taken before the pause, so that the wait below is met by the check after the
    // resume and not by an earlier one.
    const int checks = server.Count("get-currency");
    driver.Pause();
    driver.Resume();
    AwaitRequest("get-currency", checks + 1);
    driver.Wait(1);
    // The server already has the reward once it is claimed, so this check brings 107 to the client
    // while the popup is still open. Without that the rest would prove nothing, hence an
    // assertion.
    ASSERT_EQ(Profile().Crystals, 107) << "the check holds the reward";
    // The check that follows the popup would hide a second credit.
    server.Hold("get-currency");
    reader.Tap("reward_claim");
    EXPECT_EQ(Profile().Crystals, 107);
    server.Release("get-currency");
    driver.Wait(2);
    EXPECT_EQ(Profile().Crystals, 107);
    EXPECT_EQ(server.Player()["crystals"].AsInt(), 107);
}

TEST_F(ShellTest, AVipOfTheEnergyVariantSeesAndGetsMultipliedRewards) {
    // The VIP's own daily crystals are set to 0, so the 10 that is shown and paid comes from the
    // multiplied reward alone: 100 + 10 = 110.
    server.ChangeSettings(R"({"vip": true, "vip_daily_crystals": 0, "roulette_type": 2})");
    LaunchToLibrary();
    reader.Tap("rewards");
    reader.Await(StoryReader::ControlShows("daily_claim"));
    EXPECT_THAT(driver.Look().Texts, testing::IsSupersetOf({"Free energy", "Energy for tasks", "10", "20-100"}));

    reader.Tap("daily_claim");
    reader.Tap("reward_claim");
    EXPECT_EQ(Profile().Crystals, 110);
    EXPECT_EQ(server.Player()["crystals"].AsInt(), 110);
}

TEST_F(ShellTest, AHugeVipMultiplierShowsTheMostARewardCanBe) {
    server.ChangeSettings(
        R"({"vip": true, "vip_daily_crystals": 0, "vip_multiplier": 2147483647, "roulette_type": 2})");
    LaunchToLibrary();
    reader.Tap("rewards");
    reader.Await(StoryReader::ControlShows("daily_claim"));
    // The multiplier is the largest int, so each product would overflow. Both ends of the range
    // stop at that largest value and so look the same.
    EXPECT_THAT(driver.Look().Texts, testing::IsSupersetOf({"2147483647", "2147483647-2147483647"}));
}

TEST_F(ShellTest, WithoutKeysTheBarShowsTheVipBlock) {
    Configure(R"({"game": {"enabled_keys": false}})");
    LaunchToLibrary();
    AwaitText("VIP");
    EXPECT_FALSE(driver.Find("currency_keys"));
}

TEST_F(ShellTest, TheSettingsOpenTheirLinksButNotWhileTheyClose) {
    const auto opened = [&] { return Files::Read(options.Runtime.DataFolder + "/records/device.jsonl"); };
    LaunchToLibrary();
    reader.Tap("settings");
    reader.Tap("privacy");
    // These two taps follow each other at once, so "help" is tapped while the window is still
    // closing.
    driver.Tap("settings_close");
    driver.Tap("help");
    EXPECT_THAT(opened(), AllOf(HasSubstr("/privacy"), Not(HasSubstr("/help"))));

    // The same button works in a window that is fully open, so it was the closing that held the
    // link back above.
    reader.Tap("settings");
    reader.Tap("help");
    EXPECT_THAT(opened(), HasSubstr("/help"));
}

TEST_F(ShellTest, AnUnfinishedTutorialLeavesTheLibraryAsItIs) {
    server.ChangeSettings(R"({"tutorial_step": 0})");
    Preferences::SetInt("last_tutorial_step", 3);
    LaunchToLibrary();
    ASSERT_FALSE(PlayerManager::Instance()->IsTutorialComplete());
    OpenBook("express");
    reader.Tap("story_back");
    reader.Await(StoryReader::ControlShows("banner"));

    // The 3 from the preferences is still there after a visit to a book, so nothing has started
    // the tutorial over. The explicit start below does reset it to 0.
    EXPECT_EQ(TutorialController::Instance()->LastTutorialStep(), 3);
    TutorialController::Instance()->Editor_StartTutorial();
    EXPECT_EQ(TutorialController::Instance()->LastTutorialStep(), 0);
}

TEST_F(ShellTest, AnExpiredCountdownDoesNotFloodAFailingServer) {
    LaunchToLibrary();
    server.Edit("get-currency", [](JsonNode result) { result.Set("next_update", "2000-01-01T00:00:02"); });
    reader.Tap("rewards");
    AwaitRequest("get-currency");
    // The failure is set up only after the opening's read has gone out, so the countdown has a
    // time to run to. From then on the answers are errors, and repeated attempts would raise the
    // count above 3 within the 50 seconds.
    server.Replace("get-currency", 500, "", TestServer::Always);
    driver.Wait(50);
    EXPECT_EQ(server.Count("get-currency"), 3) << "the opening, the expiry, and one retry";
}

TEST_F(ShellTest, SwitchingLanguageInTheLibraryRewritesItsBooks) {
    LaunchToLibrary();
    SwitchToRussian("settings");
    AwaitText("Настройки");
    reader.Tap("settings_close");
    AwaitText("Библиотека");
    // A book's English title must have gone as well, not just the captions of the windows.
    EXPECT_FALSE(Shows("The Keeper's Light"));
}

TEST_F(ShellTest, SwitchingLanguageInsideAStoryGoesOnInThatLanguage) {
    LaunchToStory();
    SwitchToRussian("story_settings");
    AwaitText("Настройки");
    reader.Tap("settings_close");
    reader.AwaitStory();
    reader.Tap("story_tap");
    driver.Wait(5);
    // Looks for small Latin letters alone, so capitals such as "VIP" pass. The bytes of Cyrillic
    // letters in UTF-8 lie outside a to z and never match.
    for (const std::string& text : driver.Look().Texts)
        EXPECT_TRUE(std::ranges::none_of(text, [](char c) { return c >= 'a' && c <= 'z'; })) << text;
}

TEST_F(ShellTest, TheSoundSwitchIgnoresATapWhileItMovesAndTheIdIsCopied) {
    LaunchToLibrary();
    reader.Tap("settings");
    reader.Tap("copy_id");
    EXPECT_EQ(Application::ClipboardText(), "qv_" + Application::Settings().UserId);

    driver.Tap("sound");
    driver.Tap("sound");
    // If both taps counted, the sound would be on again. After a second's rest a single tap is
    // taken.
    EXPECT_FALSE(DialogSystem::IsSoundsEnabled());
    driver.Wait(1);
    driver.Tap("sound");
    EXPECT_TRUE(DialogSystem::IsSoundsEnabled());
}

TEST_F(ShellTest, DeletingTheAccountStartsAfresh) {
    // A balance other than the usual 100 makes the new player recognizable: 100 afterwards cannot
    // be the old 7.
    server.ChangePlayer(R"({"crystals": 7})");
    LaunchToLibrary();
    for (const char* control : {"settings", "delete_account", "delete_cancel", "delete_account", "delete_accept"})
        reader.Tap(control);
    reader.AcceptConsent();
    reader.AwaitStory();
    EXPECT_EQ(Profile().Crystals, 100);

    reader.Tap("story_back");
    reader.Await(StoryReader::ControlShows("banner"));
    AwaitText("100");
}

TEST_F(ShellTest, TheRatePromptWaitsAfterLaterAndNeverReturnsAfterAnAnswer) {
    LaunchToLibrary();
    // The days add up over the calls, since the clock goes on from the last one. The app is paused
    // meanwhile, as if the player had been away.
    const auto asksAfterDays = [&](int days) {
        driver.Pause();
        driver.Wait(days * 86400.0);
        driver.Resume();
        driver.Wait(3);
        GUIController::Instance()->PopupsWindow()->ShowRateAppIfCan();
        driver.Wait(1);
        return driver.Find("rate_now").has_value();
    };
    ASSERT_TRUE(asksAfterDays(0));
    reader.Tap("rate_later");
    EXPECT_FALSE(asksAfterDays(2));
    // Two days after "later" are too few, two more are enough, so the prompt returns somewhere
    // between the second and the fourth day.
    ASSERT_TRUE(asksAfterDays(2));
    reader.Tap("rate_close");
    // Closing the prompt counts as an answer, and even nine more days do not bring it back.
    EXPECT_FALSE(asksAfterDays(9));
    EXPECT_EQ(Preferences::GetString("rate_later"), "_disabled");
}

} // namespace

} // namespace Fablekit
