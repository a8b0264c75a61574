#include "Platform/Base/Strings.h"
#include "Platform/Storage/Preferences.h"
#include "Support/Devices.h"
#include "Support/StoryTest.h"
#include "Support/TemplateFields.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "VemraSDK/UI/DialogSystem/HeroUiDialogBehaviour.h"

namespace Fablekit {
namespace {

using namespace Script;

/// Whole sentences, repeated to at least this many characters.
std::string Prose(const std::string& sentence, int length) {
    std::string text = sentence;
    while (Strings::Length(text) < length)
        text += " " + sentence;
    return text;
}

const std::string English = "The lamp on the cliff blinked twice, and the fog rolled in over the harbour.";
const std::string Russian = "Маяк на утёсе мигнул дважды, и туман пополз над гаванью.";
const std::string EnglishEmoji =
    "The lamp 🌊 blinked twice ✨, and the fog 🌫️ rolled in over the harbour 🚢❤️";
const std::string RussianEmoji =
    "Маяк 🌊 мигнул дважды ✨, и туман 🌫️ пополз над гаванью 🚢❤️";
/// Nine rows hold more than this, and fewer than twice as much.
constexpr int LongestWhole = 300;

/// Lines of every length, on the story's screen of each shape. With FABLEKIT_SHOTS naming a folder, it leaves a
/// picture of each there.
class StoryLookTest : public StoryTest, public testing::WithParamInterface<Device> {
protected:
    StoryLookTest() : StoryTest(GetParam().Width, GetParam().Height) {
        Preferences::SetString("LOCALIZATION_NAME", GetParam().Language);
    }

    static float Top(const SceneObject& object) {
        return DialogSystem::Instance()->Object().Size().y - object.WorldPosition().y - object.Size().y / 2;
    }
    static float Bottom(const SceneObject& object) { return Top(object) + object.Size().y; }
    bool IsCut(const std::string& text) const { return std::ranges::count(driver.Look().CutTexts, text) > 0; }

    /// Once the line has come in: its card and name stay below the story's header, and a text too long is cut.
    void See(const std::string& name, const Ref<UiDialogBehaviour>& line, const std::string& text) {
        driver.Wait(1.5);
        const SceneObject header = FieldOf<SceneObject>(DialogSystem::Instance()->Object(), "title").Parent();
        const SceneObject card = FieldOf<SceneObject>(line->Object(), "card");
        EXPECT_GE(Top(card), Bottom(header)) << name;
        EXPECT_GE(Top(FieldOf<SceneObject>(line->Object(), "actorNameText")), Bottom(header)) << name;
        EXPECT_TRUE(Shows(text.substr(0, 20))) << name;
        EXPECT_EQ(IsCut(text), Strings::Length(text) > LongestWhole) << name;
        KeepShot(driver, GetParam(), name);
    }
};

TEST_P(StoryLookTest, NoLineOrAnswerReachesUnderTheHeader) {
    const auto says = [](const std::string& text) {
        return Task("other_hero_dialog", {{"hero_id", "maren"}, {"emotion", "happy"}, {"text", text}});
    };
    const std::vector<std::string> lines{Prose(English, 1000), Prose(Russian, 1000), Prose(English, 10'000),
                                         Prose(Russian, 2000)};
    const std::string question = Prose(English, 2000);
    const std::string answer = Prose(Russian, 2000);
    const JsonNode emojiChoice =
        Choice("Which way? 🧭", {{"To the lighthouse 🗼", Line("A")}, {"К маяку 🌊✨", Line("B")}});
    Play({Line(EnglishEmoji), says(RussianEmoji), Line(lines[0]), Line(lines[1]), Line(lines[2]), says(lines[3]),
          Choice(question, {{answer, emojiChoice},
                            {Prose(English, 2000), Line("B")},
                            {"Wait", Line("C")},
                            {"No", Line("D")},
                            {"Yes", Line("E")}})});
    const Ref<DialogSystem> scene = DialogSystem::Instance();
    See("emoji_en", scene->NarratorDialogBehaviour, EnglishEmoji);
    TapScene();
    See("emoji_ru", scene->OtherHeroDialogBehaviour, RussianEmoji);
    TapScene();
    See("line_en", scene->NarratorDialogBehaviour, lines[0]);
    TapScene();
    See("line_ru", scene->NarratorDialogBehaviour, lines[1]);
    TapScene();
    See("line_10000", scene->NarratorDialogBehaviour, lines[2]);
    TapScene();
    See("character_ru", scene->OtherHeroDialogBehaviour, lines[3]);
    TapScene();
    driver.Wait(2);
    See("choice", scene->HeroDialogBehaviour, question);
    const SceneObject card = FieldOf<SceneObject>(scene->HeroDialogBehaviour->Object(), "card");
    const float unitsPerPixel = scene->Object().Size().y / static_cast<float>(GetParam().Height);
    const auto first = driver.Find("option_0");
    ASSERT_TRUE(first && driver.Find("option_4")) << DescribeScreen();
    EXPECT_GT(static_cast<float>(first->Y) * unitsPerPixel, Bottom(card));
    EXPECT_TRUE(IsCut(answer));

    Tap("option_0");
    driver.Wait(2);
    See("emoji_answers", scene->HeroDialogBehaviour, "Which way? 🧭");
    EXPECT_TRUE(driver.Find("К маяку 🌊✨"));
}

INSTANTIATE_TEST_SUITE_P(Screens, StoryLookTest, EveryDevice(), testing::PrintToStringParamName());

} // namespace
} // namespace Fablekit
