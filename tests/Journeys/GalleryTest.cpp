/*
 * Drives the gallery of photos and audio messages, both from a book's card and from inside the
 * story, against a test server whose profile and replies each test sets up. Most tests prepare the
 * server's player first, launch, tap controls by name and then compare the app's crystals with the
 * server's. Others hold or replace the reply to a purchase, to see what remains on the screen and
 * whether input comes back. The last few build players and dialogs straight from their templates
 * and call their methods without the usual way through the menus.
 */
#include "Platform/Runtime/Template.h"
#include "Platform/Storage/Preferences.h"
#include "Support/AppTest.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "VemraSDK/UI/DialogSystem/PhotoUIDialogBehaviour.h"
#include "VemraSDK/UI/MediaMessages/AudioMessageDiscovered.h"
#include "VemraSDK/UI/MediaMessages/AudioMessagePlayer.h"
#include "VemraSDK/UI/MediaMessages/PhotoLibraryWindow.h"

namespace Fablekit {
namespace {

using namespace testing;

class Gallery : public AppTest {
protected:
    // Must match what the server charges, as ExpectCrystals compares the sums built from it with
    // the server's record too.
    static constexpr int PhotoPrice = 10;
    static constexpr int AudioPrice = 5;

    // The profile is changed before the launch, so that the app starts with the discoveries. It
    // ends in the gallery opened from the card of "lighthouse".
    void OpenWithDiscoveries(int crystals) {
        server.ChangePlayer(Format(
            R"({"crystals": {0}, "discovered_photos": ["photo_edda"], "discovered_audio_messages": ["audio_iris"]})",
            crystals));
        LaunchToLibrary();
        Tap("lighthouse");
        Tap("media");
    }

    void AwaitControl(const std::string& name) { reader.Await(StoryReader::ControlShows(name)); }

    // Waits a second for a purchase to settle, then demands the same sum of the app and of the
    // server, so a deduction made on one side only fails.
    void ExpectCrystals(int crystals) {
        driver.Wait(1);
        EXPECT_EQ(PlayerManager::Instance()->Player()->Crystals, crystals);
        EXPECT_EQ(server.Player()["crystals"].AsInt(), crystals);
    }

    // Counts the texts that equal the number exactly; a "1" inside a longer text does not count.
    static int Badges(const Driver::Screen& screen, const std::string& number) {
        return static_cast<int>(std::ranges::count(screen.Texts, number));
    }

    // Binder looks the audio source up by its field name in the dialog system's object, so the
    // dialog system must exist and the name must stay in step with its template.
    static bool IsMusicMuted() {
        AudioSource music;
        Binder(DialogSystem::Instance()->Object()).Field("bgAudioSource", music);
        return music.IsMuted();
    }
};

TEST_F(Gallery, WhatWasSkippedInTheStoryIsBoughtThereAndStaysOpen) {
    EarlierLaunch([](OtherLaunch& app) {
        app.AcceptConsent();
        app.ReadUntil(StoryReader::ControlShows("audio_buy"));
        app.Tap("audio_close");
        app.Wait(3);
        app.Tap("story_gallery");
        // One badge stands on the photos and one on the audio messages, each with a single item
        // left to buy.
        app.Await([](const Driver::Screen& screen) { return Badges(screen, "1") == 2; });
        for (const char* control : {"photo_edda", "photo_buy", "photo_close", "audio_tab", "audio_buy"}) {
            app.Tap(control);
            app.Wait(1.5);
        }
        app.Await(StoryReader::ControlShows("audio_play"));
        EXPECT_EQ(Badges(app.Look(), "1"), 0);
    });
    // A second launch, whose state can come only from what was stored or from the server.
    Launch();
    Tap("story_gallery");
    Tap("photo_edda");
    AwaitControl("photo_close");
    driver.Wait(1);
    EXPECT_FALSE(driver.Find("photo_buy"));
    Tap("photo_close");
    Tap("audio_tab");
    AwaitControl("audio_play");
    // The sum covers both launches: one purchase of each kind, and none repeated after the
    // relaunch.
    EXPECT_EQ(server.Count("buy/photo") + server.Count("buy/audio-message"), 2);
}

TEST_F(Gallery, BothAreBoughtInsideTheStoryWhoseMusicYieldsToTheMessage) {
    LaunchToStory();
    ReadUntilControl("photo_buy");
    const int before = server.Player()["crystals"].AsInt();
    Tap("photo_buy");
    ExpectCrystals(before - PhotoPrice);
    ReadUntilControl("audio_buy");
    Tap("audio_buy");
    ExpectCrystals(before - PhotoPrice - AudioPrice);
    Tap("audio_play");
    EXPECT_TRUE(IsMusicMuted());
    // The message is left to play to its end, which must bring the music back without a tap.
    EXPECT_TRUE(driver.WaitUntil([] { return !IsMusicMuted(); }, 30));

    // Now the message is left while it still plays, so the music has to return because of the
    // leaving and not because of the end.
    Tap("audio_play");
    Tap("audio_continue");
    driver.Wait(2);
    EXPECT_FALSE(IsMusicMuted());
    ReadUntilControl("chapter_continue");
}

TEST_F(Gallery, TooFewCrystalsSendNothing) {
    // One crystal short of the price, the closest case that must be refused, and refused before a
    // request is sent.
    OpenWithDiscoveries(PhotoPrice - 1);
    Tap("photo_edda");
    Tap("photo_buy");
    AwaitText("Not enough crystals");
    EXPECT_EQ(server.Count("buy/photo"), 0);
}

TEST_F(Gallery, WhatTheServerSaysIsOwnedAlreadyIsNotDeducted) {
    OpenWithDiscoveries(30);
    // Changed after the launch, so the app still believes in 30 crystals and a photo to buy. A
    // deduction of its own would give 20 and no update would leave 30; only taking over the
    // server's figure gives 27.
    server.ChangePlayer(R"({"crystals": 27, "available_photos": ["photo_edda"]})");
    Tap("photo_edda");
    Tap("photo_buy");
    ExpectCrystals(27);
    EXPECT_FALSE(driver.Find("photo_buy"));
    Tap("photo_close");
    driver.Wait(1);
    EXPECT_EQ(Badges(driver.Look(), "1"), 1) << "only the audio message is still to be bought";
}

TEST_F(Gallery, TheMusicStaysMutedUntilTheLastMessageStops) {
    server.ChangePlayer(R"({"available_audio_messages": ["audio_iris", "audio_maren"]})");
    LaunchToLibrary();
    OpenBook("lighthouse");
    Tap("story_gallery");
    Tap("audio_tab");
    std::vector<std::shared_ptr<AudioMessagePlayer>> players;
    // Gathers the players that are shown now; the check for being active leaves out those in
    // hidden parts of the scene.
    for (const auto& component : Scenes::AllComponents())
        if (const auto player = std::dynamic_pointer_cast<AudioMessagePlayer>(component);
            player && player->Object().ActiveInHierarchy())
            players.push_back(player);
    ASSERT_EQ(players.size(), 2u);
    // Both are started and only the first is paused. Music that came back at the first stop would
    // fail the next check, since the second message still holds it muted.
    players[0]->OnPlayPressed();
    players[1]->OnPlayPressed();
    players[0]->OnPausePressed();
    EXPECT_TRUE(IsMusicMuted());
    Tap("gallery_close");
    driver.Wait(1);
    EXPECT_FALSE(IsMusicMuted());
}

TEST_F(Gallery, ANewLoginDuringAPurchaseLeavesNoViewerOverTheLibrary) {
    // Exactly the price of one photo, so the final 0 shows that the purchase after the new login
    // went through and was charged once.
    OpenWithDiscoveries(PhotoPrice);
    server.ReplaceStatus("buy/photo", 2);
    // The taps after "message_button" go through the library again, and a viewer left over it
    // would be in their way.
    for (const char* control :
         {"photo_edda", "photo_buy", "message_button", "lighthouse", "media", "photo_edda", "photo_buy"})
        Tap(control);
    ExpectCrystals(0);
}

TEST_F(Gallery, ANewLoginDuringAPurchaseInTheStoryOffersThePhotoAgain) {
    LaunchToStory();
    ReadUntilControl("photo_buy");
    const int before = server.Player()["crystals"].AsInt();
    // Only the first purchase meets this status; the same photo is bought by the second tap, and
    // the crystals fall by one price.
    server.ReplaceStatus("buy/photo", 2);
    Tap("photo_buy");
    Tap("message_button");
    ReadUntilControl("photo_buy");
    Tap("photo_buy");
    ExpectCrystals(before - PhotoPrice);
    ReadUntilControl("audio_buy");
}

TEST_F(Gallery, ACellDestroyedDuringItsPurchaseStillReleasesTheInput) {
    OpenWithDiscoveries(AudioPrice);
    Tap("audio_tab");
    server.Hold("buy/audio-message");
    Tap("audio_buy");
    driver.Wait(0.5);
    // The cell goes while its request is held, so the reply arrives when its object no longer
    // exists. The purchase must still count, and the last tap shows that input is accepted again.
    Scenes::Find<AudioMessageDiscovered>()->Object().Destroy();
    driver.Wait(0.5);
    server.Release("buy/audio-message");
    ExpectCrystals(0);
    Tap("gallery_close");
}

TEST_F(Gallery, RussianSubtitlesFollowASeekMadeWhilePausedOrAfterTheEnd) {
    Preferences::SetString("LOCALIZATION_NAME", "ru");
    server.ChangePlayer(R"({"available_audio_messages": ["audio_iris"]})");
    OpenWithDiscoveries(0);
    Tap("audio_tab");
    Tap("audio_play");
    const std::string firstLine = "Это Айрис, из книжной лавки.";
    std::set<std::string> stages;
    // Collects each different state of the first line over 100 frames. A line written out letter
    // by letter leaves many entries in the set, one shown whole would leave a single one.
    for (int frame = 0; frame < 100; ++frame, driver.RunFrame())
        for (const std::string& text : driver.Look().Texts)
            if (text.starts_with("Эт"))
                stages.insert(text);
    EXPECT_GT(stages.size(), 10u);
    // The full line must be reached, and each state on the way must be a beginning of it.
    EXPECT_THAT(stages, AllOf(Contains(firstLine),
                              Each(Truly([&](const auto& stage) { return firstLine.starts_with(stage); }))));

    const Driver::Control slider = driver.Find("audio_slider").value();
    // This tap pauses, the seek follows while paused, and the next tap plays on from there.
    Tap("audio_play");
    driver.Tap(slider.X + 140, slider.Y);
    Tap("audio_play");
    AwaitText("И… я рада", 2);
    // Lets the message run out, so that the same seek is made after its end and must lead to the
    // same line.
    driver.Wait(10);
    driver.Tap(slider.X + 140, slider.Y);
    AwaitText("И… я рада", 2);
}

TEST_F(Gallery, APlayerWithoutAClipOrSubtitlesJustEnds) {
    LaunchToLibrary();
    const auto player = Template("Media/AudioMessagePlayer").Instantiate<AudioMessagePlayer>(Scenes::Current());
    bool finished = false;
    player->Finished.Subscribe(this, [&] { finished = true; });
    // No clip is given, and the only subtitle has a key that is no number. Playing must still
    // raise Finished, as whoever waits for it would otherwise wait on.
    player->Init({.Subtitles = AudioMessageSubtitles::CreateFromJson(JsonNode::Parse(R"({"soon": "x"})"))}, "id",
                 "gallery");
    player->OnSliderValueChanged(0.5f);
    player->OnPlayPressed();
    driver.Wait(0.1);
    EXPECT_TRUE(finished);
}

TEST_F(Gallery, TheViewsThatNoFlowOpensWork) {
    server.ChangePlayer(R"({"discovered_photos": ["photo_edda"]})");
    LaunchToLibrary();
    const auto library = Template("Media/PhotoLibraryWindow").Instantiate<PhotoLibraryWindow>(Scenes::Current());
    int closed = 0;
    PhotoLibraryWindow::onWindowClose = [&] { ++closed; };
    library->Show("lighthouse");
    for (const char* control : {"photo_edda", "photo_close", "gallery_close"})
        Tap(control);

    const auto dialog =
        Template("Media/PhotoDialog").Instantiate<PhotoUIDialogBehaviour>(Make("CanvasLayer { order: Order.photo }"));
    dialog->Setup(
        "lighthouse", "photo_edda", "dialog", [&] { ++closed; }, nullptr);
    dialog->Open();
    Tap("photo_buy");
    Tap("photo_close");
    driver.Wait(1);
    // One close comes from the library window and one from the dialog, through two different
    // callbacks.
    EXPECT_EQ(closed, 2);
}

TEST_F(Gallery, ThePhotoElementOffersWhatItsStatusAllows) {
    LaunchToLibrary();
    const auto dialog =
        Template("Media/PhotoDialog").Instantiate<PhotoUIDialogBehaviour>(Make("CanvasLayer { order: Order.photo }"));
    dialog->Setup("lighthouse", "photo_edda", "dialog", nullptr, nullptr);
    dialog->Open();
    driver.Wait(1);
    // Each expected string ends in a space because the loop below adds one after each control it
    // finds.
    for (const auto& [status, controls] :
         std::vector<std::pair<MediaStatus, std::string>>{{MediaStatus::none, ""},
                                                          {MediaStatus::locked, "photo_buy photo_skip "},
                                                          {MediaStatus::discovered, "photo_buy photo_skip "},
                                                          {MediaStatus::open, "photo_close "}}) {
        dialog->UpdateButtonState(status);
        std::string shown;
        for (const char* control : {"photo_buy", "photo_skip", "photo_close"})
            if (driver.Find(control))
                shown += std::string(control) + " ";
        EXPECT_EQ(shown, controls) << static_cast<int>(status);
    }
}

TEST(AudioMessageSubtitles, WriteEachLineOverTheFirstHalfOfItsTime) {
    const auto subtitles = AudioMessageSubtitles::CreateFromJson(JsonNode::Parse(R"({"0.1": "да", "2": "нет"})"));
    for (const auto& [time, text] : std::vector<std::pair<float, const char*>>{
             {0, ""}, {0.6f, "д"}, {1.9f, "да"}, {2, ""}, {2.5f, "н"}, {3, "нет"}})
        EXPECT_EQ(subtitles.GetPartedSubtitlesByTime(time, 4, 0.5f), text) << time;
}

} // namespace
} // namespace Fablekit
