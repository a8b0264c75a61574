/*
 * Plays short scripted stories and checks what the dialog scene shows at chosen moments: which
 * taps count, how actors, answers and backgrounds come and go, and what closing the book ends.
 * Play starts a book from a list of tasks, and taps carry the reader through it. Where the moment
 * matters, tests pair TapNow with exact waits; elsewhere TapTo and AwaitText wait for a text. The
 * fixture's accessors read the DialogSystem singleton, so the tests call them after Play.
 */
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"

#include "Support/StoryTest.h"
#include "Support/TemplateFields.h"
#include "VemraSDK/Background/BackgroundUIBehaviour.h"
#include "VemraSDK/UI/DialogSystem/HeroUiDialogBehaviour.h"

namespace Fablekit {
namespace {

using namespace Script;

constexpr const char* Hint = "Tap to continue";
constexpr const char* LongLine = "A line that is long enough to be revealed word by word";

JsonNode Says(const std::string& actor, const std::string& emotion, const std::string& text) {
    return Task("other_hero_dialog", {{"hero_id", actor}, {"emotion", emotion}, {"text", text}});
}

class DialogSystemTest : public StoryTest {
protected:
    static Ref<DialogSystem> Scene() { return DialogSystem::Instance(); }
    static SceneObject Backdrop() { return Scene()->BackgroundUiBehaviour->Object(); }
    static SceneObject Actor() {
        return FieldOf<SceneObject>(Scene()->OtherHeroDialogBehaviour->Object(), "character");
    }
    static AudioSource Music() { return FieldOf<AudioSource>(Scene()->Object(), "bgAudioSource"); }

    /// A tap on the picture, with no waiting before or after it.
    void TapNow() { driver.Tap(270, 300); }
};

TEST_F(DialogSystemTest, TapsAreIgnoredThenHurryThenGoOn) {
    Play({Line("first"), Line("short"), Line(LongLine), Line("last")});
    TapNow();
    driver.Wait(0.1);
    // This tap comes 0.1 seconds after the last one and must be ignored; otherwise "short" would
    // be gone half a second later.
    TapNow();
    driver.Wait(0.5);
    ASSERT_TRUE(Shows("short"));

    TapNow();
    driver.Wait(0.17);
    ASSERT_FALSE(Shows(LongLine));
    // The line is still being revealed, so this tap completes it at once instead of going on. The
    // next tap, on the finished line, moves the story.
    TapNow();
    driver.Wait(0.09);
    EXPECT_TRUE(Shows(LongLine));
    TapNow();
    AwaitText("last");
}

TEST_F(DialogSystemTest, TheHintComesWhenIdleButNotAtAChoiceAndThenNothingIsDrawn) {
    Play({Line("first"), Line("second"), Choice("which", {{"a", Line("A")}})});
    TapNow();
    // The hint is still absent after 4.5 seconds and present after 8.5, which leaves room for its
    // exact delay.
    driver.Wait(4.5);
    EXPECT_FALSE(Shows(Hint));
    driver.Wait(4);
    EXPECT_TRUE(Shows(Hint));
    // The first draw takes up what has changed so far. The one a second later must find nothing
    // new, so a waiting hint costs no drawing.
    driver.Draw();
    driver.Wait(1);
    EXPECT_FALSE(driver.Draw());

    Tap("story_next");
    driver.Wait(10);
    EXPECT_TRUE(Shows("which"));
    EXPECT_FALSE(Shows(Hint));
}

TEST_F(DialogSystemTest, ActorsComeWithTheirNamesAndFacesAndAStrangerWithNeither) {
    Play({Says("maren", "happy", "one"), Says("maren", "sad", "two"), Says("iris", "sleep", "three"),
          Says("twin", "sleep", "lost preset"), Says("iris", "sad", "her again"), Says("nobody", "happy", "four"),
          Says("iris", "angry", "five")},
         R"({"actors": {"twin": {"name": "name_tobias", "character_preset": "actors/nobody"}}})");
    EXPECT_EQ(SpriteOn(Actor(), "faceTop"), "happy");
    TapNow();
    driver.Wait(0.1);
    EXPECT_TRUE(Shows("two") && Shows("Maren"));
    // A tenth of a second into the change the new face is still on the back layer, with the
    // cross-fade under way.
    EXPECT_EQ(SpriteOn(Actor(), "faceBack"), "sad");

    TapTo("three");
    EXPECT_TRUE(Shows("Iris"));
    const std::string irisCloth = SpriteOn(Actor(), "cloth");
    TapTo("lost preset");
    EXPECT_TRUE(Shows("Tobias"));
    EXPECT_EQ(SpriteOn(Actor(), "cloth"), irisCloth) << "a preset that does not load leaves the one before it";
    TapTo("her again");
    EXPECT_TRUE(Shows("Iris") && !Shows("Tobias")) << "the actor before her speaks again under her own name";
    TapTo("four");
    EXPECT_FALSE(Shows("Iris"));
    // An actor without a preset clears the figure, unlike one whose preset fails to load.
    EXPECT_EQ(SpriteOn(Actor(), "cloth"), "");
    TapTo("five");
    EXPECT_TRUE(Shows("Iris"));
    EXPECT_EQ(SpriteOn(Actor(), "faceTop"), "angry");
}

TEST_F(DialogSystemTest, AnswersEnterOneByOneAndTheLineAfterThemIsNotSkipped) {
    Play({Line("first"), Choice("which", {{"a", HeroLine(LongLine)}, {"b", Line("B")}, {"c", Line("C")}}),
          Line("last")});
    TapNow();
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.Find("option_0").has_value(); }, 2));
    EXPECT_FALSE(driver.Find("option_1"));
    driver.Wait(1);
    // The place is remembered because the second tap below must hit it even if the button is
    // already leaving.
    const auto other = driver.Find("option_2");
    ASSERT_TRUE(other);

    driver.Tap("option_0");
    driver.Tap(other->X, other->Y);
    driver.Wait(0.2);
    // A tap this soon after the answer must neither complete nor skip the line that the answer
    // leads to.
    TapNow();
    driver.Wait(1);
    EXPECT_TRUE(Shows(LongLine)) << DescribeScreen();
    EXPECT_FALSE(driver.Find("option_0"));
}

TEST_F(DialogSystemTest, ALateUnlockDoesNotLetATapPassAnItemAndItsButtonGoesOnOnce) {
    Play({Line("first"), Task("show_item", {{"image", "key"}, {"text", "a key"}}), Line("next"), Line("too far")});
    // Unlocks the panel by hand while the item is on its way, then tries both a real tap and a
    // direct Click; neither may pass the item.
    Scene()->UnlockClickPanel();
    TapNow();
    driver.Wait(1);
    Scene()->Click();
    driver.Wait(1);
    ASSERT_TRUE(Shows("a key"));

    driver.Tap("item_continue");
    // If the second press counted too, the story would already be at "too far".
    driver.Tap("item_continue");
    driver.Wait(3);
    EXPECT_TRUE(Shows("next")) << DescribeScreen();
}

TEST_F(DialogSystemTest, ATypedNameIsNeverMarkup) {
    reader.HeroName = "<b>Jo</b>";
    Play({Line("first"), Task("input_your_hero_name", {{"text", "name?"}}),
          Choice("I am PLAYER_NAME", {{"PLAYER_NAME it is", Line("A")}})});
    ReadUntilControl("option_0");
    // The bare name appears as typed, angle brackets included. Inside other text it is wrapped in
    // the Unicode isolates U+2068 and U+2069, so its writing direction cannot disturb the words
    // around it.
    EXPECT_THAT(driver.Look().Texts,
                testing::IsSupersetOf({"<b>Jo</b>", "I am \u2068<b>Jo</b>\u2069", "\u2068<b>Jo</b>\u2069 it is"}));
}

TEST_F(DialogSystemTest, BackgroundsSwapBehindAFadeOrDissolveOverTheOldOne) {
    Play({Line("first"), Task("change_bg", {{"image", "harbour"}}), Line("second"),
          Task("change_bg", {{"image", "cliff"}, {"anim_type", "disolve"}}), Line("third"),
          Task("play_animation", {{"animation", "no_such"}}), Line("last")});
    TapNow();
    // By now the fade covers the scene completely but the old picture is still behind it. The swap
    // happens under cover, and two seconds later the fade is clear again.
    driver.Wait(1.6);
    EXPECT_EQ(SpriteOn(Backdrop(), "foreground"), "ferry");
    EXPECT_EQ(FieldOf<SceneObject>(Backdrop(), "fade").Alpha(), 1);
    driver.Wait(2);
    EXPECT_EQ(SpriteOn(Backdrop(), "foreground"), "harbour");
    EXPECT_EQ(FieldOf<SceneObject>(Backdrop(), "fade").Alpha(), 0);

    TapNow();
    // About half way through the dissolve the old picture lies on the back layer while the
    // foreground is half transparent.
    driver.Wait(0.9);
    EXPECT_EQ(SpriteOn(Backdrop(), "background"), "harbour");
    EXPECT_NEAR(FieldOf<Image>(Backdrop(), "foreground").Alpha(), 0.5, 0.1);
    AwaitText("third");
    EXPECT_EQ(SpriteOn(Backdrop(), "background"), "cliff");
    TapTo("last");
    // Passing the unknown animation on the way to "last" must not count as an error of the book.
    EXPECT_THAT(BookErrors(), testing::IsEmpty());
}

TEST_F(DialogSystemTest, ClosingTheBookEndsItsMusicAndItsDelayedSteps) {
    Play({Line("first"), Says("maren", "happy", "second")});
    // Waits past the end of the clip, so the music must have started over to be playing still.
    driver.Wait(Music().Clip().Length() + 1);
    EXPECT_TRUE(Music().IsPlaying());

    TapNow();
    // Starts a change of picture and leaves before it is due. A step that outlived the book would
    // replace "ferry" within the next three seconds.
    Scene()->BackgroundUiBehaviour->ChangeImageAnimated({}, Color::Black());
    driver.Tap("story_back");
    driver.Wait(3);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_FALSE(Scene()->OtherHeroDialogBehaviour->IsActive());
    EXPECT_EQ(SpriteOn(Backdrop(), "foreground"), "ferry");
}

} // namespace
} // namespace Fablekit
