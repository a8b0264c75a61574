/*
 * Lets the server act on a purchase or a reward while the app gets an unusable reply, then checks
 * that the app ends up holding what the server holds. SetUp brings both sides to the same known
 * profile, and each test then walks through the kinds of change, whose callbacks leave their names
 * in a shared list of notes. Outcome waits and drains that list. The kinds run one after another
 * in the same launch, so request counts are compared with those taken just before each change.
 */
#include "Support/AppTest.h"
#include "Support/ProfileChanges.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/WebRequestLoader.h"

namespace Fablekit {
namespace {

PlayerManager& Keeper() { return *PlayerManager::Instance(); }
PlayerEntity& Player() { return *Keeper().Player(); }

/// What the app gets in place of a reply after the server has acted: cut short, empty, saying nothing, or of a
/// status that the app does not know.
const std::string Spoiled[] = {R"({"status": 1, "result_ent)", "", "{}", R"({"status": 7})"};

using Kind = ProfileChange;

class LostReplyTest : public AppTest {
protected:
    void SetUp() override {
        LaunchToLibrary();
        server.ChangePlayer(R"({"crystals": 500, "keys": 5, "money": 1000, "met_girls": ["iris"]})");
        // The app still holds the profile that it got at launch, so the change made on the server
        // has to be read before the tests can count on it.
        GameManager::Instance()->PlayerUpdateDataSilent();
        driver.Wait(2);
        ASSERT_EQ(Player().Crystals, 500);
    }

    UnlockAction NoteStatus() {
        return [this](UnlockStatus status) { _notes.push_back(NameOf(status)); };
    }
    Action Note(const std::string& name) {
        return [this, name] { _notes.push_back(name); };
    }

    /// Lets the requests, the reads after them and the bar's counting end; the overlay is down by then.
    std::string Outcome() {
        driver.Wait(3);
        EXPECT_FALSE(GUIController::Instance()->WebRequestLoader()->IsEnabled());
        // The exchange leaves the list empty, so that the next kind's outcome holds its own notes
        // only.
        return Strings::Join(std::exchange(_notes, {}), " ");
    }

    std::vector<Kind> Kinds() {
        return PurchasesAndRewards([this](std::string name) { return Note(name); });
    }

    std::vector<std::string> _notes;
};

TEST_F(LostReplyTest, AfterEveryKindOfSpoiledReplyTheProfileAndTheBarHoldWhatTheServerDid) {
    int row = 0;
    for (const Kind& kind : Kinds()) {
        // Deals out the four replies in turn: kinds 0 to 3 get one each and kind 4 gets the
        // cut-short one again.
        const std::string& spoiled = Spoiled[row++ % std::size(Spoiled)];
        SCOPED_TRACE(std::string(kind.Name) + " answered " + spoiled);
        const int sent = server.Count(kind.Path);
        const JsonNode before = server.Player();
        server.Spoil(kind.Path, spoiled);
        kind.Make(NoteStatus());
        const std::string outcome = Outcome();
        // Without this, equal balances could also mean that the request had changed nothing on
        // either side.
        EXPECT_NE(server.Player().ToString(), before.ToString()) << "the server acted";
        ExpectServersBalances();
        EXPECT_TRUE(kind.Holds()) << outcome;
        EXPECT_EQ(server.Count(kind.Path), sent + 1) << "nothing is sent again";
    }
}

TEST_F(LostReplyTest, WhenTheReadAfterASpoiledReplyIsSpoiledTooTheRetryReadsAgainBeforeTheCallerHears) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.Name);
        const int sent = server.Count(kind.Path);
        const int reads = server.Count("get-user");
        server.Spoil(kind.Path, Spoiled[0]);
        // Both the reply and the read that follows it are spoiled, which is what brings up the
        // message. The retry makes the second of the two reads counted at the end.
        server.Spoil("get-user", Spoiled[0]);
        kind.Make(NoteStatus());
        driver.Wait(3);
        EXPECT_TRUE(Shows("No connection"));
        EXPECT_THAT(_notes, testing::IsEmpty()) << "nothing is judged against the old figures";
        Tap("message_button");
        const std::string outcome = Outcome();
        EXPECT_NE(outcome, "");
        ExpectServersBalances();
        EXPECT_TRUE(kind.Holds()) << outcome;
        EXPECT_EQ(server.Count(kind.Path), sent + 1) << "nothing is sent again";
        EXPECT_EQ(server.Count("get-user"), reads + 2);
    }
}

TEST_F(LostReplyTest, ARefusalForWantOfMoneyShowsTheServersBalance) {
    // Spent on another device.
    server.ChangePlayer(R"({"crystals": 1, "keys": 0, "money": 2})");
    // The app has not read the profile since the change above, so for the first kind it still goes
    // by the 500 crystals from SetUp.
    for (const Kind& kind : Kinds()) {
        if (std::string_view(kind.Path) == "reward-user" || std::string_view(kind.Path) == "get-free-daily-reward")
            continue;
        SCOPED_TRACE(kind.Name);
        kind.Make(NoteStatus());
        Outcome();
        // Not every kind has to end in this window, so its figures are checked only if it is
        // there. It is closed before the next kind is tried.
        if (driver.Find("not_enough_close")) {
            EXPECT_THAT(driver.Look().Texts, testing::IsSupersetOf({"You have", "1"})) << "the server's balance";
            driver.Tap("not_enough_close");
            driver.Wait(1);
        }
        ExpectServersBalances();
        EXPECT_FALSE(kind.Holds());
    }
}

} // namespace
} // namespace Fablekit
