/*
 * Checks dressing the hero, both through the customize tasks of a story and through the full
 * wardrobe opened from its own button. A typical test plays a story up to the task, turns through
 * the candidates, confirms, and compares three views: the wardrobe's preview, the hero in the
 * dialog, and the state held by BookManager, the player and the test server. The fake server can
 * refuse, drop or edit a purchase, which shows what the client does when the two sides disagree.
 * Accessors read the scene's singletons, so the tests call them once a story is playing.
 */
#include "Core/BookManagement/BookManager.h"
#include "Support/StoryTest.h"
#include "Support/TemplateFields.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "VemraSDK/UI/DialogSystem/HeroUiDialogBehaviour.h"
#include "VemraSDK/UI/Wardrobe/WardrobeAnimationController.h"
#include "VemraSDK/UI/Wardrobe/WardrobeUIController.h"

namespace Fablekit {
namespace {

using namespace Script;

constexpr const char* Confirm = "wardrobe_confirm";
constexpr const char* BuyOutfit = "buy/outfit";
constexpr int PeacoatPrice = 20;

JsonNode Customize(const std::string& type, const std::string& set, const std::string& first) {
    return Task("customize", {{"type", type}, {"id", set}, {"default_id", first}});
}

/// The raincoat, the priced peacoat and the sweater that the hero starts in.
JsonNode Chest(const std::string& first = "outfit_raincoat") { return Customize("outfit", "ferry_chest", first); }

class WardrobeTest : public StoryTest {
protected:
    static SceneObject Preview() { return FieldOf<SceneObject>(WardrobeUIController::Instance()->Object(), "preview"); }
    // What the wardrobe offers at the moment, which may differ from Worn, the cloth on the hero in
    // the dialog.
    static std::string Previewed() { return SpriteOn(Preview(), "cloth"); }
    static std::string Worn() {
        return SpriteOn(FieldOf<SceneObject>(DialogSystem::Instance()->HeroDialogBehaviour->Object(), "character"),
                        "cloth");
    }
    static bool Twinkles() {
        return FieldOf<Effect>(WardrobeUIController::Instance()->Object(), "premiumEffect").IsPlaying();
    }
    static int Crystals() { return PlayerManager::Instance()->Player()->Crystals; }
    /// The page dots that show, with the one that is on in capitals: "oOo".
    static std::string Dots() {
        const auto toggles = FieldOf<SceneObject>(WardrobeUIController::Instance()->Object(), "toggles");
        std::string dots;
        for (const SceneObject& dot : FieldOf<SceneObject>(toggles, "togglesParent").Children())
            if (dot.ActiveSelf())
                dots += dot.As<Toggle>().IsOn() ? 'O' : 'o';
        return dots;
    }
    // The name of the preview animator's current state. It changes during a turn, so it has to be
    // read before a longer wait lets the turn finish.
    static std::string Turn() {
        return FieldOf<Animator>(WardrobeAnimationController::Instance()->Object(), "previewAnimator").CurrentState();
    }
    static std::string Panels() {
        return FieldOf<Animator>(WardrobeAnimationController::Instance()->Object(), "wardrobeAnimator").CurrentState();
    }

    // Sets the balance that the server gives a new player, so the tests call it before Play.
    void StartWith(int crystals) {
        server.ChangeSettings(JsonObject({{"start", JsonObject({{"crystals", crystals}})}}).ToString());
    }

    // Waits a second after the tap so that the turn or panel change is over before the next step.
    // Tests that look into a transition tap through the driver instead.
    void Press(const std::string& control) {
        reader.Tap(control);
        driver.Wait(1);
    }

    // A negative distance drags to the left and goes forward, like the right arrow.
    void Swipe(int distance) {
        driver.Drag(270, 250, 270 + distance, 250);
        driver.Wait(1);
    }
};

TEST_F(WardrobeTest, ArrowsAndSwipesGoRoundTheCandidates) {
    Play({Line("first"), Chest("not_a_candidate")});
    TapScene();
    // The requested start is not among the candidates, so the first one is shown.
    EXPECT_EQ(Previewed(), "outfit_raincoat");
    EXPECT_EQ(SpriteOn(Preview(), "faceTop"), "ash_sad");
    EXPECT_FALSE(Twinkles());
    EXPECT_FALSE(driver.Find("wardrobe_back_to_story"));

    Swipe(-150);
    // The priced outfit brings a happy face and the twinkling effect; the raincoat had neither.
    EXPECT_EQ(Previewed(), "outfit_peacoat");
    EXPECT_EQ(SpriteOn(Preview(), "faceTop"), "ash_happy");
    EXPECT_TRUE(Twinkles());
    Swipe(150);
    Press("wardrobe_left");
    // Left from the raincoat, the first of three, wraps round to the last, and right leads back
    // again.
    EXPECT_EQ(Previewed(), "outfit_sweater");
    Press("wardrobe_right");
    EXPECT_EQ(Previewed(), "outfit_raincoat");
}

TEST_F(WardrobeTest, AGapAmongTheCandidatesShowsTheFirstInItsOwnPlace) {
    // The empty id in the middle of "gap" still counts as a candidate with a dot of its own. It
    // displays the first outfit, but the position moves on, so the next step right reaches the
    // peacoat.
    Play(
        {Line("first"), Customize("outfit", "gap", "outfit_raincoat"), Customize("outfit", "one", "outfit_velvet")},
        R"({"customize_task_clothes_sets": {"gap": ["outfit_raincoat", "", "outfit_peacoat"], "one": ["outfit_velvet"]}})");
    TapScene();
    EXPECT_EQ(Dots(), "Ooo");
    Press("wardrobe_right");
    EXPECT_EQ(Previewed(), "outfit_raincoat");
    EXPECT_EQ(Dots(), "oOo");
    Press("wardrobe_right");
    EXPECT_EQ(Previewed(), "outfit_peacoat");
    EXPECT_EQ(Dots(), "ooO");
    Press("wardrobe_left");
    Press(Confirm);
    // Confirming on the gap applies the outfit that it displays, not an empty id.
    EXPECT_EQ(BookManager::Instance()->ClothId(), "outfit_raincoat");

    driver.Wait(3);
    ASSERT_EQ(Previewed(), "outfit_velvet");
    EXPECT_EQ(Dots(), "O");
    EXPECT_FALSE(driver.Find("wardrobe_right"));
    // Drags without the wait in Swipe, to catch the turn while it plays. Even a lone candidate
    // turns, but the same outfit comes back.
    driver.Drag(270, 250, 120, 250);
    EXPECT_EQ(Turn(), "wardrobe_change_right_click");
    driver.Wait(1);
    EXPECT_EQ(Previewed(), "outfit_velvet");
}

TEST_F(WardrobeTest, ARefusedOrLostPurchaseCanBeRepeatedWithExactlyThePrice) {
    StartWith(PeacoatPrice);
    Play({Line("first"), Chest("outfit_peacoat"), HeroLine("dressed")});
    TapScene();
    // The first attempt is refused by the server and the second is dropped. Neither may take
    // crystals or dress the hero, and the confirm button has to come back after each.
    server.ReplaceResult(BuyOutfit, 0);
    Press(Confirm);
    server.Drop(BuyOutfit);
    Press(Confirm);
    Press("message_button");
    ReadUntilControl(Confirm);
    EXPECT_EQ(server.Count(BuyOutfit), 2);
    // The balance is exactly the price, so a single wrong deduction would make the third attempt
    // impossible.
    EXPECT_EQ(Crystals(), PeacoatPrice);
    EXPECT_EQ(BookManager::Instance()->ClothId(), "outfit_sweater");

    Press(Confirm);
    AwaitText("dressed");
    EXPECT_EQ(Worn(), "outfit_peacoat");
    EXPECT_EQ(Crystals(), 0);
    // One purchase took the server from 20 to 0, which shows that the two failed attempts were not
    // charged there either.
    EXPECT_EQ(server.Player()["crystals"].AsInt(), 0);
    EXPECT_TRUE(driver.Find("story_tap"));
}

TEST_F(WardrobeTest, AnOutfitChargedForWhoseReplyWasLostTakesTheServersBalance) {
    StartWith(PeacoatPrice + 5);
    Play({Line("first"), Chest("outfit_peacoat"), HeroLine("dressed")});
    TapScene();
    // Only the reply is changed: the server has sold the outfit and taken the price, but the
    // client is told 99 instead of success.
    server.Edit(BuyOutfit, [](JsonNode result) { result.Set("result", 99); });
    Press(Confirm);
    AwaitText("dressed");
    // The client must not buy again. It dresses the hero and takes over the server's balance, 25 -
    // 20 = 5.
    EXPECT_EQ(server.Count(BuyOutfit), 1);
    driver.Wait(1);
    EXPECT_EQ(Worn(), "outfit_peacoat");
    EXPECT_EQ(Crystals(), 5);
}

TEST_F(WardrobeTest, TooFewCrystalsPauseTheSwipesUntilThePopupCloses) {
    StartWith(PeacoatPrice - 1);
    Play({Line("first"), Chest("outfit_peacoat")});
    TapScene();
    Press(Confirm);
    // The missing button shows that the popup has taken over, so the swipe below must not turn the
    // candidates behind it.
    ASSERT_FALSE(driver.Find(Confirm));
    Swipe(-150);
    EXPECT_EQ(Previewed(), "outfit_peacoat");

    ReadUntilControl(Confirm);
    Swipe(-150);
    EXPECT_EQ(Previewed(), "outfit_sweater");
    // The shortage is found on the client: no request reaches the server.
    EXPECT_EQ(server.Count(BuyOutfit), 0);
}

TEST_F(WardrobeTest, AReaderWhoCanAffordNothingLeavesAndFindsTheTaskWaiting) {
    StartWith(0);
    // No candidate in this set can be had for nothing, so the task gives a way to the library
    // instead of trapping the reader.
    Play({Line("first"), Customize("outfit", "dear", "outfit_peacoat"), Line("too far")},
         R"({"customize_task_clothes_sets": {"dear": ["outfit_peacoat", "outfit_velvet"]}})");
    TapScene();
    Press("wardrobe_back_to_library");
    reader.ReadUntil(StoryReader::ControlShows(Book));
    reader.Tap(Book);
    reader.Await(StoryReader::ControlShows(Confirm));
    // Back in the book, the same task is waiting with its first candidate, nothing has been
    // applied and the swipes work again.
    EXPECT_EQ(Previewed(), "outfit_peacoat");
    EXPECT_EQ(BookManager::Instance()->ClothId(), "outfit_sweater");
    Swipe(-150);
    EXPECT_EQ(Previewed(), "outfit_velvet");
}

TEST_F(WardrobeTest, TheOutfitIsStillWornAfterARelaunch) {
    Publish(
        {{"part_1_2", {Line("first"), Chest("outfit_peacoat"), Task("save"), HeroLine("dressed"), HeroLine("still")}}});
    EarlierLaunch([](OtherLaunch& earlier) {
        earlier.AcceptConsent();
        earlier.ReadUntil(StoryReader::TextShows("dressed"));
        // Gives the earlier launch a second on the line after the save before it ends.
        earlier.Wait(1);
    });
    Launch();
    // The new launch waits for the line after the chest and does not confirm an outfit again, so
    // the peacoat has to come from what was kept.
    AwaitText("dressed");
    EXPECT_EQ(Worn(), "outfit_peacoat");
}

TEST_F(WardrobeTest, WhatIsShownIsWhatIsAppliedOnce) {
    Play({Line("first"), Customize("character", "", "hero_edda"), Line("between"), Chest(), HeroLine("dressed"),
          Line("too far")});
    const auto confirmTwiceRightAfterAnArrow = [&] {
        TapScene();
        // The button's place is taken before the arrow is pressed, since both confirming taps must
        // land there while the preview is turning.
        const auto confirm = driver.Find(Confirm).value();
        driver.Tap("wardrobe_right");
        for (int tap = 0; tap < 2; ++tap) {
            driver.Wait(0.05);
            driver.Tap(confirm.X, confirm.Y);
        }
        driver.Wait(4);
    };
    confirmTwiceRightAfterAnArrow();
    ASSERT_TRUE(Shows("between")) << DescribeScreen();
    confirmTwiceRightAfterAnArrow();
    EXPECT_TRUE(Shows("dressed")) << DescribeScreen();
    EXPECT_EQ(DialogSystem::Instance()->HeroDialogBehaviour->GetCharacterPreset().Name(), "edda");
    // The arrow was on its way to the peacoat, but the raincoat was still on show when the tap
    // came, so that is what the hero wears. If the second tap counted as well, the story could
    // have moved past "dressed".
    EXPECT_EQ(Worn(), "outfit_raincoat");
    // Client and server must agree on the balance, so a purchase made on one side alone would be
    // noticed.
    EXPECT_EQ(Crystals(), server.Player()["crystals"].AsInt());
}

TEST_F(WardrobeTest, ASecondTaskInARowOffersNothingUntilItsOwnPreview) {
    Play({Line("first"), Chest("outfit_sweater"), Customize("head", "festival_hair", "hair_combed"), Line("done")});
    TapScene();
    driver.Tap(Confirm);
    // The second task has begun but its preview is not ready after 2.1 seconds. A confirm button
    // at this point could apply a choice that the reader has not seen; 0.4 seconds later it is
    // there.
    driver.Wait(2.1);
    EXPECT_FALSE(driver.Find(Confirm));
    driver.Wait(0.4);
    driver.Tap(Confirm);
    AwaitText("done");
    EXPECT_EQ(BookManager::Instance()->HeadId(), "hair_combed");
    // Only the second task's own tap may buy a head; the tap that ended the first must not carry
    // over.
    EXPECT_EQ(server.Count("buy/head"), 1);

    driver.Wait(1);
    // After two tasks in a row the full wardrobe must still open from the story with its own menu.
    Press("story_wardrobe");
    EXPECT_TRUE(driver.Find("wardrobe_outfits"));
}

TEST_F(WardrobeTest, ATaskWithoutCandidatesIsReportedAndSkipped) {
    Play({Line("first"), Customize("outfit", "no_such_set", ""), Line("next"), Line("last")});
    TapTo("next");
    TapTo("last");
    // The unknown set leaves exactly one error, and the story goes on without a tap on any
    // wardrobe control.
    EXPECT_THAT(BookErrors(), testing::SizeIs(1));
}

TEST_F(WardrobeTest, AForcedOutfitGivesWayToTheChosenOne) {
    Play({Line("first"), Chest(), Task("force_change_outfit", {{"id", "outfit_keeper"}}), HeroLine("forced"),
          Task("unforce_change_outfit"), HeroLine("restored")});
    ReadUntilText("forced");
    EXPECT_EQ(Worn(), "outfit_keeper");
    TapTo("restored");
    // The hero returns to the raincoat confirmed in the chest, not to the sweater worn at the
    // start.
    EXPECT_EQ(Worn(), "outfit_raincoat");
}

TEST_F(WardrobeTest, TheFullWardrobeSellsAnOutfitAndLeadsBackToTheWaitingChoice) {
    Play({Choice("which", {{"a", Line("answered")}}), Line("too far")});
    // Read before the wardrobe opens, so the purchase can be checked as a difference whatever the
    // starting balance is.
    const int crystals = Crystals();
    for (const char* control : {"story_wardrobe", "wardrobe_outfits", "style_seafaring", "wardrobe_right", Confirm})
        Press(control);
    EXPECT_EQ(driver.Find(Confirm).value().Text, "Choose");
    Press(Confirm);
    EXPECT_EQ(Crystals(), crystals - PeacoatPrice);

    Press("wardrobe_back_to_styles");
    // In the list of styles a swipe has no outfits to turn, so it must not bring up a confirm
    // button.
    Swipe(-150);
    EXPECT_FALSE(driver.Find(Confirm));
    Press("wardrobe_fold");
    EXPECT_FALSE(driver.Find("style_seafaring"));
    // The first press unfolds the panel again, and the others go back level by level to the story.
    for (const char* control : {"wardrobe_fold", "wardrobe_back_to_main", "wardrobe_back_to_story"})
        Press(control);
    TapScene();
    EXPECT_EQ(Worn(), "outfit_peacoat");
    // The choice that was open before the wardrobe still takes an answer.
    Press("option_0");
    EXPECT_TRUE(Shows("answered")) << DescribeScreen();
}

TEST_F(WardrobeTest, NineStylesMakeThreePages) {
    // Two of the book's own styles are on offer in its first chapter.
    JsonObject styles;
    // Adds seven styles to the two, nine in all, which fill pages of four, four and one.
    for (int number = 3; number <= 9; ++number)
        styles.Set(Format("style_{0}", number), JsonArray::Of(std::array{"outfit_sweater"}));
    Play({Line("first")}, JsonObject({{"clothes_sets", styles}}).ToString());
    Press("story_wardrobe");
    Press("wardrobe_outfits");
    // The fourth round expects the first page again, because the button wraps round after the
    // last.
    for (const auto& [page, buttons] : {std::pair{"1/3", 4}, {"2/3", 4}, {"3/3", 1}, {"1/3", 4}}) {
        EXPECT_EQ(driver.Find("wardrobe_more").value().Text, page);
        EXPECT_EQ(std::ranges::count_if(driver.Look().Controls,
                                        [](auto& control) { return control.Name.starts_with("style_"); }),
                  buttons);
        Press("wardrobe_more");
    }
    // The press that ended the loop's last round turned to the second page, which holds style_5.
    // Tapping through the driver leaves no wait, so the transition can be seen before the panel
    // comes to rest.
    driver.Tap("style_5");
    EXPECT_EQ(Panels(), "change_styles_to_full_item");
    driver.Wait(1);
    EXPECT_EQ(Panels(), "idle_full_item");
    // This style has a single outfit, so there is nothing to turn to and no arrow.
    EXPECT_FALSE(driver.Find("wardrobe_right"));
    Press("wardrobe_back_to_styles");
    // Coming back from an outfit opens the list at its first page, not at the page it was left on.
    EXPECT_TRUE(Shows("1/3"));
    Press("wardrobe_back_to_main");
    Press("wardrobe_hairstyles");
    // The hairstyles fit on one page, so the paging button must not stay behind from the outfits.
    EXPECT_FALSE(driver.Find("wardrobe_more"));
}

} // namespace
} // namespace Fablekit
