/*
 * Walks the library, its popups and the shell's windows at one device size and language at a time,
 * looking for cut texts and missing translations. The fixture stores the language and prepares a
 * player before a test launches the library. See then judges the screen of the moment and taps the
 * controls that lead on, so the order of its calls is the route through the windows. Windows that
 * no tap reaches are opened through the GUI controller or built from templates by Place. Callbacks
 * note their names in one list, whose order is checked at the end.
 */
#include "Platform/Base/Strings.h"
#include "Platform/Storage/Preferences.h"
#include "Support/AppTest.h"
#include "Support/Devices.h"
#include "VemraSDK/Authorization/UserSocialData.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Network/DataProvider/ServerErrorWindow.h"
#include "VemraSDK/UI/LibraryWindow/BookCell.h"
#include "VemraSDK/UI/LibraryWindow/BookSelectCell.h"
#include "VemraSDK/UI/LibraryWindow/MinistoryCell.h"
#include "VemraSDK/UI/Menu/DropdownText.h"
#include "VemraSDK/UI/Menu/SliderCell.h"
#include "VemraSDK/UI/Popups/AnimatedViewBehaviour.h"
#include "VemraSDK/UI/Popups/RewardPopupController.h"
#include "VemraSDK/Windows/BooksOpeningProgressWindow.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/LoginWindows.h"
#include "VemraSDK/Windows/MinistoriesPopupWindow.h"
#include "VemraSDK/Windows/PopupsWindowContainer.h"
#include "VemraSDK/Windows/TrackingMessages.h"

namespace Fablekit {
namespace {

/// Opens each window of the library and the shell, and leaves it by its own controls. With FABLEKIT_SHOTS naming a
/// folder, it leaves a picture of each there.
class ShellLookTest : public AppTest, public testing::WithParamInterface<Device> {
protected:
    // Language and player are in place before a test launches the app. One book stands in its
    // third chapter and the other is complete, so the library has both states to show.
    ShellLookTest() : AppTest(GetParam().Width, GetParam().Height) {
        Preferences::SetString("LOCALIZATION_NAME", GetParam().Language);
        server.ChangePlayer(R"({"started_books": ["lighthouse", "express"], "histories": {
            "lighthouse": {"last_chapter_id": "lighthouse_ch3", "chapter_progress": 0.4},
            "express": {"last_chapter_id": "express_ch2", "book_complete": true}}})");
    }

    /// Checks the screen, then taps the controls.
    void See(const std::string& name, const std::vector<std::string>& controls) {
        // The look comes after a wait, so that the settled window is judged and pictured instead
        // of its first frame.
        driver.Wait(1.5);
        // These are expectations and not assertions: a bad screen is reported by its name and the
        // walk still goes on to the next one.
        EXPECT_THAT(driver.Look().CutTexts, testing::IsEmpty()) << name;
        EXPECT_FALSE(Logged("Cannot find localization for key")) << name;
        KeepShot(driver, GetParam(), name);
        // The last control of a list usually opens the next screen, so the taps must follow the
        // checks. An empty list leaves the screen as it is.
        for (const std::string& control : controls)
            reader.Tap(control);
    }

    // The default parent is asked for at each call, so the app must already be launched. The texts
    // are localized here by hand, before the caller fills in its own.
    template <class T> Ref<T> Place(const std::string& name, const SceneObject& parent = Popups()->Object()) {
        const Ref<T> component = Template(name).Instantiate<T>(parent);
        LocalizationUIController(component->Object()).SetLocalizationTexts();
        return component;
    }

    static Ref<PopupsWindowContainer> Popups() { return GUIController::Instance()->PopupsWindow(); }
};

TEST_P(ShellLookTest, TheLibraryAndItsWindowsFit) {
    LaunchToLibrary();
    See("library", {"tab_all_books"});
    See("all_books", {"tab_dating"});
    See("dating", {"tab_your_books", "banner"});
    See("card", {"restart"});
    See("restart", {"restart_book"});
    // Three windows lie on each other here: the first three taps take away the confirmation, the
    // restart window and the card, and the fourth opens the rewards from the bare library.
    See("confirm", {"confirm_cancel", "restart_close", "card_close", "rewards"});
    See("rewards", {"daily_claim"});
    See("reward", {"reward_claim"});
    See("rewards_claimed", {"rewards_back", "settings"});
    See("settings", {"language"});
    See("language", {"language_apply", "delete_account"});
    See("delete", {"delete_cancel", "settings_close"});
    driver.Wait(1);
    // Drags from near the bottom to near the top along the left edge, which scrolls the library to
    // its end without pressing a book.
    driver.Drag(5, GetParam().Height - 120, 5, 120);
    See("library_end", {});

    GUIController::Instance()->ShowBookInfo("iris_story");
    See("ministory_card", {"card_close"});
    Popups()->PopupNotEnoughKeys(true);
    See("no_keys", {"not_enough_close"});
    Popups()->PopupNotEnoughGems(true);
    See("no_crystals", {"not_enough_close"});
    Popups()->ShowBookComplete("lighthouse");
    See("book_complete", {"book_complete_close"});
    LibraryManager::Instance()->CurrentBookId = "lighthouse";
    Popups()->ShowChapterComplete("lighthouse");
    See("chapter_complete", {});
}

TEST_P(ShellLookTest, TheWindowsThatNoFlowOpensFitAndAnswer) {
    LaunchToLibrary();
    std::vector<std::string> answers;
    // Each callback keeps its own copy of the word but refers to the shared list, since it runs
    // long after this call and the list lives until the test ends.
    const auto note = [&](std::string answer) { return [&answers, answer] { answers.push_back(answer); }; };
    const SignInAction signIn = [&](SocialType type) { answers.push_back(NameOf(type)); };

    Popups()->ShowRateAppIfCan();
    See("rate", {"rate_later"});
    Popups()->ShowSocialUsedWindow(SocialType::google, note("load"));
    See("social", {"social_load"});
    See("social_confirm", {"social_accept", "social_continue"});
    GUIController::Instance()->MediumBooksProgressWindow()->Show("Read two more chapters.", 3, 5);
    See("progress", {"progress_close"});
    Place<MinistoriesPopupWindow>("Library/MinistoriesPopupWindow")->Show(note("offer"), 40, 50, note("offer closed"));
    // The 80 is not among the numbers passed in: the window has to work it out from 40 and 50.
    AwaitText("80");
    See("offer", {"offer_accept", "offer_close"});

    const auto login = Place<LoginWindow>("Shell/LoginWindow");
    login->Show(signIn);
    See("login", {"sign_in"});
    // Going back between the two sign-ins shows that choosing a network leaves the window usable,
    // so one window can report both "apple" and "guest".
    See("login_networks", {"sign_in_apple", "sign_in_back", "sign_in_guest"});
    login->Hide(note("login closed"));
    Place<LoginPopupWindow>("Shell/LoginPopupWindow")->Show(signIn, note("popup closed"));
    See("login_popup", {"sign_in_facebook", "login_close"});

    const auto allowing = Place<TrackingAllowingMessage>("Shell/TrackingAllowingMessage");
    allowing->Init(note("allow"), note("info"));
    allowing->Show();
    // The info button is tapped first although its callback was passed second, so swapped
    // callbacks would show in the order of the answers.
    See("tracking", {"tracking_info", "tracking_accept"});
    allowing->Hide();
    Place<TrackingInfoMessage>("Shell/TrackingInfoMessage")->Show();
    See("tracking_info", {"tracking_info_close"});
    const auto reminder = Place<TrackingReminderMessage>("Shell/TrackingReminderMessage");
    reminder->Init({}, note("not now"), {});
    reminder->Show();
    See("tracking_reminder", {"tracking_cancel"});
    reminder->Hide();

    const auto dialog = Place<SimpleDialogUIBehaviour>("Popups/SimpleDialog");
    dialog->SetText("Hello");
    dialog->OpenWithCallbacks(note("ok"), {});
    See("dialog", {"dialog_ok"});
    const auto compensation = Place<TechRewardPopupController>("Popups/TechRewardPopup");
    compensation->Init("Sorry", "For the wait", 2, 30, note("compensation"));
    compensation->Open();
    See("compensation", {"reward_claim"});

    // Order and number both count: a callback that ran twice, or "popup closed" arriving before
    // "facebook", fails here.
    EXPECT_THAT(answers,
                testing::ElementsAre("load", "offer", "offer closed", "apple", "guest", "login closed", "facebook",
                                     "popup closed", "info", "allow", "not now", "ok", "compensation"));
}

TEST_P(ShellLookTest, TheServersRefusalsFit) {
    LaunchToLibrary();
    for (const auto& [status, name] : std::vector<std::pair<GameServerStatus, std::string>>{
             {GameServerStatus::ServerIsOnMaintenance, "maintenance"},
             {GameServerStatus::UserBanned, "banned"},
             {GameServerStatus::AccountUsedInAnotherDevice, "account_used"}}) {
        ShowServerErrorWindow(status);
        // Nothing is tapped, so each refusal is shown while the one before it is still up.
        See(name, {});
    }
}

TEST_P(ShellLookTest, TheCellsThatNoPageHoldsFit) {
    LaunchToLibrary();
    // The last child is the Flow, which becomes the parent of the cells. A child written after it
    // in this text would receive them instead.
    const SceneObject list =
        Make("CanvasLayer { order: Order.popups; NightSky {} Flow { x: 48; y: 48; width: 984; spacing: 24 } }")
            .Children()
            .back();
    Place<HistoryStoreItemBehaviour>("Library/HistoryStoreItem", list)->Init("lighthouse");
    Place<MinistoryLibraryCell>("Library/MinistoryLibraryCell", list)->Init("maren_story");
    const auto locked = Place<MinistoryCell>("Library/MinistoryCell", list);
    // See taps this cell below by its book id; the handler turns a click that gets through the
    // lock into a failure.
    locked->onCellClick = [](const std::string&) { ADD_FAILURE() << "a locked cell opened"; };
    locked->Init("iris_story");
    Place<SliderCell>("Library/SliderCell", list)->UpdateView("{0} more for {1} books", 3, 5);
    Place<DropdownText>("Library/DropdownText", list);
    Place<BookMustPlayCell>("Library/BookMustPlayCell", list)->Init("express");
    const auto lockable = Place<LockableBookCell>("Library/LockableBookCell", list);
    lockable->Init("glasshouse", {});
    lockable->UpdateView();
    lockable->SetLocked();

    See("cells", {"iris_story", "dropdown_header"});
    // The slider cell was given 3 and 5. It shows what is left, 5 - 3 = 2, and 6 for the books, so
    // neither number appears as it was passed.
    EXPECT_TRUE(Shows("2 more for 6 books"));
    EXPECT_TRUE(Shows("14:5"));
}

// The printed form of a device becomes part of the test's name, so devices must print differently
// and in letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, ShellLookTest, EveryDevice(), testing::PrintToStringParamName());

} // namespace

} // namespace Fablekit
