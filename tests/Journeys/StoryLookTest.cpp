/*
 * Plays one story of lines, choices, item cards and a name window, and measures each element on
 * every device: none may reach under the header or past the screen's foot, and each text must show
 * whole or be cut as expected. One table of sights gives both the tasks that are played and what
 * is checked, in the same order. Each check ends by tapping its task away to bring on the next, so
 * the two must stay in step. Cards are measured in the scene's units, the driver's controls in
 * screen pixels.
 */
#include "Platform/Base/Strings.h"
#include "Platform/Storage/Preferences.h"
#include "Support/Devices.h"
#include "Support/StoryTest.h"
#include "Support/TemplateFields.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "VemraSDK/UI/DialogSystem/HeroUiDialogBehaviour.h"
#include "VemraSDK/UI/DialogSystem/InputTextUiDialogBehaviour.h"
#include "VemraSDK/UI/DialogSystem/ItemUIDialogBehaviour.h"

namespace Fablekit {
namespace {

using namespace Script;

/// Whole sentences, repeated to at least this many characters.
std::string Prose(const std::string& sentence, int length) {
    // Copies are joined by a blank, so n copies of the 76 characters of `English` make 77n - 1:
    // asked for 1000 it stops at 13 copies and exactly 1000 characters, asked for 2000 at 26
    // copies and 2001.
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
/// Two rows of an answer hold more than this, and fewer than twice as much.
constexpr int LongestAnswer = 100;

/// Answers that lead on to the next task, with their own texts.
OrderedMap<JsonNode> Answers(const std::vector<std::string>& texts) {
    OrderedMap<JsonNode> answers;
    for (const std::string& text : texts)
        answers.Set(text, Task("empty_task"));
    return answers;
}

// The number keeps the texts distinct, which matters because `Answers` uses them as the keys of
// its map.
std::vector<std::string> Numbered(const std::string& text, int count) {
    std::vector<std::string> texts;
    for (int index = 1; index <= count; ++index)
        texts.push_back(Format("{0} {1}", text, index));
    return texts;
}

/// Which element of the story's scene shows a task.
enum class Element { Narrator, Character, Choice, Item, NameInput };

/// A task, and the text of it that must show; `Cut` when it cannot show whole.
struct Sight {
    const char* Name;
    Element Where;
    JsonNode Task;
    // The whole text even where `Cut` is true, since the driver's list of cut texts is searched
    // for it.
    std::string Text;
    bool Cut;
};

/// Texts of every length, on the story's screen of each shape. With FABLEKIT_SHOTS naming a folder, it leaves a
/// picture of each there.
class StoryLookTest : public StoryTest, public testing::WithParamInterface<Device> {
protected:
    StoryLookTest() : StoryTest(GetParam().Width, GetParam().Height) {
        Preferences::SetString("LOCALIZATION_NAME", GetParam().Language);
    }

    static float ScreenHeight() { return DialogSystem::Instance()->Object().Size().y; }
    // Turns a centre, with y growing upwards, into a distance down from the screen's top. On a
    // screen 1000 units high, an object 100 high at y 700 has its top at 250 and its bottom at
    // 350, so a smaller number is higher up.
    static float Top(const SceneObject& object) {
        return ScreenHeight() - object.WorldPosition().y - object.Size().y / 2;
    }
    static float Bottom(const SceneObject& object) { return Top(object) + object.Size().y; }
    bool IsCut(const std::string& text) const { return std::ranges::count(driver.Look().CutTexts, text) > 0; }
    float UnitsPerPixel() const { return ScreenHeight() / static_cast<float>(GetParam().Height); }

    static SceneObject CardOf(Element element) {
        const Ref<DialogSystem> scene = DialogSystem::Instance();
        switch (element) {
        case Element::Narrator:
            return FieldOf<SceneObject>(scene->NarratorDialogBehaviour->Object(), "card");
        case Element::Character:
            return FieldOf<SceneObject>(scene->OtherHeroDialogBehaviour->Object(), "card");
        case Element::Choice:
            return FieldOf<SceneObject>(scene->HeroDialogBehaviour->Object(), "card");
        // This card and the name window's are found two levels above their text field, so a change
        // to that nesting changes what is measured.
        case Element::Item:
            return FieldOf<SceneObject>(scene->ItemUiDialogBehaviour->Object(), "textName").Parent().Parent();
        case Element::NameInput:
            return FieldOf<SceneObject>(scene->InputFieldDialogBehaviour->Object(), "textName").Parent().Parent();
        }
        return {};
    }

    /// Once the task has come in: its card stays below the story's header and on the screen, and a text too long is
    /// cut.
    void See(const Sight& sight) {
        driver.Wait(2);
        const SceneObject header = FieldOf<SceneObject>(DialogSystem::Instance()->Object(), "title").Parent();
        const SceneObject card = CardOf(sight.Where);
        EXPECT_GE(Top(card), Bottom(header)) << sight.Name;
        EXPECT_LE(Bottom(card), ScreenHeight()) << sight.Name;
        // The other three elements have an actor's name, a field of the card's parent. The card's
        // own bounds say nothing of it, so it is held below the header separately.
        if (sight.Where != Element::Item && sight.Where != Element::NameInput) {
            const SceneObject name = FieldOf<SceneObject>(card.Parent(), "actorNameText");
            EXPECT_GE(Top(name), Bottom(header)) << sight.Name;
        }
        // Only the start is looked for, as the end may be cut. The 20 are bytes: of the Russian
        // sentence they take 11 characters, "Маяк на утё".
        EXPECT_TRUE(Shows(sight.Text.substr(0, 20))) << sight.Name;
        EXPECT_EQ(IsCut(sight.Text), sight.Cut) << sight.Name;
        KeepShot(driver, GetParam(), sight.Name);
        if (sight.Where == Element::Choice)
            SeeAnswers(sight.Name, Bottom(card));
        else if (sight.Where == Element::Item)
            Tap("item_continue");
        else if (sight.Where == Element::NameInput)
            Tap("name_confirm");
        else
            TapScene();
    }

    /// The answers start at the first. Every answer in sight lies between its question and the screen's foot, and the
    /// last is reached by scrolling.
    void SeeAnswers(const std::string& name, float cardBottom) {
        const auto answers = [this] {
            std::vector<Driver::Control> shown;
            for (const Driver::Control& control : driver.Look().Controls)
                if (control.Name.starts_with("option_"))
                    shown.push_back(control);
            return shown;
        };
        const int count =
            static_cast<int>(DialogSystem::Instance()->HeroDialogBehaviour->Object().Number("optionsCount"));
        const std::string last = Format("option_{0}", count - 1);
        EXPECT_TRUE(driver.Find("option_0")) << name << " starts scrolled";
        // Each pass drags the lowest answer in sight up to where the highest was, so the next ones
        // follow on below it. The bound of `count` passes ends the loop even if the list does not
        // move.
        for (int drags = 0; !driver.Find(last) && drags < count; ++drags) {
            const std::vector<Driver::Control> shown = answers();
            // A failure here leaves the method at once, without the tap that would bring on the
            // next sight.
            ASSERT_FALSE(shown.empty()) << name << DescribeScreen();
            driver.Drag(shown.back().X, shown.back().Y, shown.back().X, shown.front().Y);
            driver.Wait(1);
            KeepShot(driver, GetParam(), name + "_scrolled");
        }
        // The card's foot is in scene units, so the first check converts the answer's pixels; the
        // second compares pixels with the device's own height.
        for (const Driver::Control& answer : answers()) {
            EXPECT_GT(static_cast<float>(answer.Y) * UnitsPerPixel(), cardBottom) << name << answer.Name;
            EXPECT_LT(answer.Y, GetParam().Height) << name << answer.Name;
            // Holds both ways: a numbered Russian sentence, 58 or 59 characters, must show whole,
            // and an answer of 2000 must be cut.
            EXPECT_EQ(IsCut(answer.Text), Strings::Length(answer.Text) > LongestAnswer) << name << answer.Name;
        }
        Tap(last);
    }
};

TEST_P(StoryLookTest, NoLineOrAnswerReachesUnderTheHeader) {
    const auto says = [](const std::string& text) {
        return Task("other_hero_dialog", {{"hero_id", "maren"}, {"emotion", "happy"}, {"text", text}});
    };
    const std::string question = Prose(English, 2000);
    const std::string answer = Prose(Russian, 2000);
    // `Cut` is the same for every device, so the long texts must overflow on each shape of screen.
    // The shortest of them, the Russian item text, asks for 600 characters and comes to 626.
    const std::vector<Sight> sights{
        {"emoji_en", Element::Narrator, Line(EnglishEmoji), EnglishEmoji, false},
        {"emoji_ru", Element::Character, says(RussianEmoji), RussianEmoji, false},
        {"line_en", Element::Narrator, Line(Prose(English, 1000)), Prose(English, 1000), true},
        {"line_ru", Element::Narrator, Line(Prose(Russian, 1000)), Prose(Russian, 1000), true},
        {"line_10000", Element::Narrator, Line(Prose(English, 10'000)), Prose(English, 10'000), true},
        {"character_ru", Element::Character, says(Prose(Russian, 2000)), Prose(Russian, 2000), true},
        {"choice", Element::Choice, Choice(question, Answers({answer, Prose(English, 2000), "Wait", "No", "Yes"})),
         question, true},
        {"emoji_answers", Element::Choice, Choice("Which way? 🧭", Answers({"To the lighthouse 🗼", "К маяку 🌊✨"})),
         "Which way? 🧭", false},
        {"item_en", Element::Item, Task("show_item", {{"image", "key"}, {"text", Prose(English, 2000)}}),
         Prose(English, 2000), true},
        {"item_ru", Element::Item, Task("show_item", {{"image", "key"}, {"text", Prose(Russian, 600)}}),
         Prose(Russian, 600), true},
        {"name_ru", Element::NameInput, Task("input_your_hero_name", {{"text", Prose(Russian, 1000)}}),
         Prose(Russian, 1000), true},
        {"choice_11", Element::Choice, Choice(Prose(English, 1000), Answers(Numbered("The road to the harbour", 11))),
         Prose(English, 1000), true},
        {"choice_30", Element::Choice, Choice("Куда теперь?", Answers(Numbered(Russian, 30))), "Куда теперь?", false},
    };
    Tasks tasks;
    for (const Sight& sight : sights)
        tasks.push_back(sight.Task);
    Play(tasks);
    for (const Sight& sight : sights)
        See(sight);
}

// Tests are named by printing their device, so the printed forms must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, StoryLookTest, EveryDevice(), testing::PrintToStringParamName());

} // namespace
} // namespace Fablekit
