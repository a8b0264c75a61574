/*
 * Plays stories that stop at a choice and checks what an answer costs, what is sent for it and
 * where the reading goes next. The tests set the client's balance in PlayerManager against the
 * server's own and count the "buy/option" requests. Content and starting crystals are set before
 * the launch, and a server fault is armed just before the tap that should meet it.
 */
#include "Support/StoryTest.h"
#include "Support/TemplateFields.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "VemraSDK/UI/DialogSystem/HeroUiDialogBehaviour.h"

namespace Fablekit {
namespace {

using namespace Script;
using testing::ElementsAre;

class Choices : public StoryTest {
protected:
    // The part jumps back to itself, so "Ask" returns after either answer. "Pay" costs 20 crystals
    // and "Walk" has no price.
    void PlayPaidChoice(int crystals) {
        server.ChangeSettings(JsonObject({{"start", JsonObject({{"crystals", crystals}})}}).ToString());
        Publish({{"p_1_1", {Choice("Ask", {{"Pay", Line("Bought")}, {"Walk", Line("Walked")}}), Goto("p_1_1")}}},
                R"({"options": {"Pay": 20}})");
        LaunchToStory();
    }

    static int Crystals() { return PlayerManager::Instance()->Player()->Crystals; }
};

// The first reading spends all 20 crystals, so the second reaches "Bought" only because the answer
// already belongs to the reader.
TEST_F(Choices, APaidAnswerIsBoughtOnce) {
    PlayPaidChoice(20);
    for (int reading = 0; reading < 2; ++reading) {
        reader.Tap("option_0");
        AwaitText("Bought");
        TapTo("Ask");
    }
    EXPECT_EQ(server.Count("buy/option"), 1);
    EXPECT_EQ(Crystals(), 0);
    EXPECT_EQ(server.Player()["crystals"].AsInt(), 0);
}

TEST_F(Choices, ARefusedAnswerCostsNothingAndCanBeTappedAgain) {
    PlayPaidChoice(25);
    // The refusal holds for one request: the second tap, with nothing reset in between, buys the
    // answer and leaves 25 - 20 = 5.
    server.ReplaceResult("buy/option", 99);
    reader.Tap("option_0");
    TapScene();
    EXPECT_FALSE(Shows("Bought"));
    EXPECT_EQ(Crystals(), 25);

    reader.Tap("option_0");
    AwaitText("Bought");
    EXPECT_EQ(Crystals(), 5);
}

TEST_F(Choices, AnAnswerChargedForWhoseReplyWasLostTakesTheServersBalance) {
    PlayPaidChoice(25);
    // The server has already taken its 20 crystals when the reply is altered, so the client must
    // end at the server's 5 without a second request.
    server.Edit("buy/option", [](JsonNode result) { result.Set("result", 99); });
    reader.Tap("option_0");
    AwaitText("Bought");
    driver.Wait(1);
    EXPECT_EQ(server.Player()["crystals"].AsInt(), 5);
    EXPECT_EQ(Crystals(), 5);
    EXPECT_EQ(server.Count("buy/option"), 1);
}

TEST_F(Choices, ShortOfCrystalsNothingIsSentAndTheChoiceStays) {
    PlayPaidChoice(19);
    reader.Tap("option_0");
    driver.Wait(1);
    EXPECT_FALSE(driver.Find("option_1")) << "the popup covers the choice";
    EXPECT_EQ(server.Count("buy/option"), 0);

    // From here the reader takes the option at index 1, the free "Walk", so the 19 crystals stay.
    reader.Answer = 1;
    ReadUntilText("Walked");
    EXPECT_EQ(Crystals(), 19);
}

TEST_F(Choices, AChoiceWaitsForOneAnswer) {
    Play({Choice("Ask", {{"Yes", Task("continue_part")}}), Line("One"), Line("Two")});
    TapScene();
    EXPECT_FALSE(Shows("One"));

    // The position is kept so that the second tap lands on the same spot even if the option has
    // gone. That tap must not carry the story past "One".
    const Driver::Control answer = driver.Find("option_0").value();
    driver.Tap(answer.X, answer.Y);
    driver.Tap(answer.X, answer.Y);
    driver.Wait(2);
    EXPECT_TRUE(Shows("One"));
}

TEST_F(Choices, AnAnswerReachesTheSaveAcrossAProfileRead) {
    Publish({{"p_1_1", {SetBackground(), Choice("Ask", {{"Yes", Goto("p_1_4")}})}},
             {"p_1_4", {IfChosen("Yes", Line("Recalled"), Line("Forgot"))}}});
    LaunchToStory();
    // Waits are in seconds, so the app rests for a day, and resuming makes it ask for the profile
    // again before the answer is tapped.
    driver.Pause();
    driver.Wait(24 * 3600);
    driver.Resume();
    AwaitRequest("get-user", server.Count("get-user"));
    reader.Tap("option_0");
    AwaitText("Recalled");
    driver.Wait(1);
    EXPECT_THAT(ServerSave()["used_options"].AsStringList(), ElementsAre("Yes"));
    EXPECT_THAT(Reported("part_changed", "reason"), ElementsAre("HeroDialogChoseTask"));
}

// A choice past the most that one may hold offers its first answers, and its author learns of the rest.
TEST_F(Choices, AChoiceOfTooManyAnswersOffersTheMostThatOneMayHold) {
    const size_t most = ChoseOption::MostPerChoice;
    OrderedMap<JsonNode> answers;
    // The bound is inclusive, which makes one answer too many. Numbering starts at 0, so the first
    // one left out is the one numbered `most`.
    for (size_t answer = 0; answer <= most; ++answer)
        answers.Set(Format("a_ch1_{0}", answer), Line(Format("Took {0}", answer)));
    Play({Choice("Ask", answers)});
    const SceneObject hero = DialogSystem::Instance()->HeroDialogBehaviour->Object();
    EXPECT_EQ(FieldOf<SceneObject>(hero, "optionsParent").Children().size(), most);
    EXPECT_EQ(hero.Number("optionsCount"), static_cast<float>(most));
    EXPECT_TRUE(Logged(Format("book lighthouse, chapter lighthouse_ch1, part part_1_2, task 1: the choice holds {0} "
                              "answers, more than the {1} that a choice may hold; those from \"a_ch1_{1}\" on are "
                              "left out",
                              most + 1, most)));
    reader.Tap("option_0");
    AwaitText("Took 0");
}

} // namespace
} // namespace Fablekit
