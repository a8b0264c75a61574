/*
 * Checks the single line of dialog, meaning its panel height, its word-by-word reveal and its
 * markup, along with the cross-fading face and the parsing of ActorState. The fixture builds one
 * tutorial dialog from its template, and tests step frames until the line reports that it is
 * completed. Several tests show more than one line on the same dialog, so state left from an
 * earlier line would show up in the next.
 */
#include "Support/RuntimeTest.h"
#include "Support/TemplateFields.h"
#include "VemraSDK/Character/ActorState.h"
#include "VemraSDK/Character/EmotionUIBehaviour.h"
#include "VemraSDK/UI/DialogSystem/TutorialUiDialogBehaviour.h"

namespace Fablekit {
namespace {

class LineDialogTest : public RuntimeTest {
protected:
    LineDialogTest() {
        // The types must be registered before the template is instantiated, because the template
        // names its components.
        ComponentTypes::Register<TutorialUiDialogBehaviour, EmotionUIBehaviour>();
        line = Template("Story/TutorialDialog").Instantiate<TutorialUiDialogBehaviour>(screen);
    }

    std::string Shown() const { return FieldOf<Text>(line->Object(), "messageText").GetText(); }
    float Height() const { return FieldOf<SceneObject>(line->Object(), "messageObject").Size().y; }

    int FramesUntilRevealed() {
        int frames = 0;
        // The limit of 600 frames turns a reveal that never ends into a failed expectation instead
        // of a hang.
        for (; !line->IsCompleted() && frames < 600; ++frames)
            driver.RunFrame();
        return frames;
    }

    SceneObject screen = Make("Node { anchors.fill: parent }");
    Ref<TutorialUiDialogBehaviour> line;
};

std::string Lines(int count) { return Strings::Join(std::vector<std::string>(count, "a line"), "\n"); }

// Open tags are closed in reverse order and keep their spelling, so <B> gets </B>. A tag cut off
// half way is dropped, as are square brackets and a lone "<", which leaves two spaces in "1  2".
TEST(PartialText, KeepsTagsBalancedAndNeverShowsHalfATag) {
    const std::pair<const char*, const char*> cases[] = {
        {"so <b>very", "so <b>very</b>"},     {"<b>one</b> and <B>two", "<b>one</b> and <B>two</B>"},
        {"<b><i>both", "<b><i>both</i></b>"}, {"<color=#c43d6c>красный", "<color=#c43d6c>красный</color>"},
        {"cut <b>here</", "cut <b>here</b>"}, {"cut <color=", "cut "},
        {"[aside] 1 < 2", "aside 1  2"},
    };
    for (const auto& [partial, shown] : cases)
        EXPECT_EQ(UiDialogBehaviour::FormatText(partial), shown);
}

TEST_F(LineDialogTest, PanelGrowsWithItsLinesAndCutsWhatNineDoNotHold) {
    // One and two lines share the lowest height, 110; each further line adds 75 up to nine, so
    // eight give 110 + 6 * 75 = 560. Fourteen stay at the height of nine and are cut. Going from
    // three back to two checks that the panel shrinks again.
    for (const auto& [lines, height] : {std::pair{1, 110}, {3, 185}, {2, 110}, {8, 560}, {9, 635}, {14, 635}}) {
        line->ShowDialogText(Lines(lines), "Guide");
        FramesUntilRevealed();
        EXPECT_EQ(Height(), height) << lines << " lines";
        EXPECT_EQ(driver.Look().CutTexts.size(), lines > 9 ? 1u : 0u) << lines << " lines";
    }
}

TEST_F(LineDialogTest, RevealsByWordsFromFifteenCharactersOn) {
    const auto stagesOf = [&](const std::string& text) {
        line->ShowDialogText(text, "");
        std::vector<std::string> stages{Shown()};
        while (!line->IsCompleted()) {
            driver.RunFrame();
            if (Shown() != stages.back())
                stages.push_back(Shown());
        }
        // The text is empty until the first word comes, which is not a stage worth comparing.
        std::erase(stages, "");
        return stages;
    };
    // With 14 characters this falls one short of the limit and appears whole, although its bytes
    // in UTF-8 number far more.
    EXPECT_THAT(stagesOf("раз два четыре"), testing::ElementsAre("раз два четыре"));
    // Seven emoji at two units each and two spaces make 16, so the line is revealed by words.
    EXPECT_THAT(stagesOf("🌙🌙🌙 🌙🌙🌙 🌙"), testing::ElementsAre("🌙🌙🌙", "🌙🌙🌙 🌙🌙🌙", "🌙🌙🌙 🌙🌙🌙 🌙"))
        << "an emoji counts as two units of UTF-16";
    EXPECT_THAT(stagesOf("one two [three]"),
                testing::ElementsAre("one", "one two", "one two three", "one two [three]"));
}

TEST_F(LineDialogTest, SpeedupLastsForOneLine) {
    const std::string text = "long enough to be revealed";
    line->ShowDialogText(text, "");
    FramesUntilRevealed();

    line->ShowDialogText(text, "");
    line->SpeedupAnimation();
    // At normal speed the same text takes about 18 frames, so the speedup has to halve that. The
    // line after it must be back to the normal pace.
    EXPECT_LE(FramesUntilRevealed(), 9);
    line->ShowDialogText(text, "");
    EXPECT_NEAR(FramesUntilRevealed(), 18, 2);
}

TEST_F(LineDialogTest, AnInterruptedRevealDoesNotCompleteTheNextLine) {
    line->ShowDialogText("the first line of the two", "");
    driver.Wait(0.45);
    line->Close();
    line->ShowDialogText("the second line of the two", "");
    // If the closed line's reveal were still running and completed this one, the loop would stop
    // early with only part of the text shown.
    FramesUntilRevealed();
    EXPECT_EQ(Shown(), "the second line of the two");
}

TEST_F(LineDialogTest, AFaceCrossFadesOnceItIsActive) {
    const auto face = Template("Story/EmotionFace").Instantiate<EmotionUIBehaviour>(screen);
    const SceneObject object = face->Object();
    face->Set(EmotionType::sleep, false);
    object.SetActive(false);
    face->Set(EmotionType::happy, true);
    // The face is inactive, so this second must not use up the fade. A quarter of a second after
    // activation it is only about half done.
    driver.Wait(1);
    object.SetActive(true);
    driver.Wait(0.25);
    EXPECT_EQ(SpriteOn(object, "faceTop"), "face_neutral");
    EXPECT_EQ(SpriteOn(object, "faceBack"), "face_happy");
    EXPECT_NEAR(FieldOf<Image>(object, "faceTop").Alpha(), 0.5, 0.06);

    // Hiding the face in the middle of the fade finishes it: the new face moves to the front
    // layer, fully opaque.
    object.SetActive(false);
    EXPECT_EQ(SpriteOn(object, "faceTop"), "face_happy");
    EXPECT_EQ(FieldOf<Image>(object, "faceTop").Alpha(), 1);
}

TEST(ActorState, TakesTheFirstTwoPieces) {
    EXPECT_EQ(ActorState("coat;braid;extra").ToString(), "coat;braid");
    // A single piece is not enough, whereas pieces beyond the second are ignored.
    EXPECT_THROW(ActorState("coat"), FormatError);
}

} // namespace
} // namespace Fablekit
