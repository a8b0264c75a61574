/*
 * Plays the slot machine against a test server and checks that client and server end with the same
 * balances. A test writes a queue of moves into the server's player, opens the machine, spins, and
 * then lets ExpectServerAgrees upload what was played and compare both sides. In between, uploads,
 * claims and profile reads are held, dropped, refused or cut short, the app is paused, or windows
 * are closed in mid-spin. Settings and player have to be changed before Open, which launches the
 * app with them. The last fixture repeats the main wins with two replies landing in either order.
 */
#include "Core/Helpers/DateTimeHelper.h"
#include "Platform/Runtime/Clock.h"
#include "Support/AppTest.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Slots/SlotMachineController.h"
#include "VemraSDK/Slots/SlotWindow.h"
#include "VemraSDK/Windows/GUIController.h"

#include <limits>
#include <set>

namespace Fablekit {
namespace {

using enum SlotRouletteResultType;

constexpr auto Upload = "roulette-results";
constexpr auto Claim = "get-jackpot";
constexpr auto ProfileRead = "get-user";

class SlotMachineTest : public AppTest {
protected:
    struct Move {
        SlotRouletteResultType Type;
        // The count is JSON text and not a number, so a move can carry "5", the list "[10, 0, 25]"
        // for a box, or something odd.
        std::string Count = "0";
    };

    /// A player with 20 of 30 energy, 100 money, no refill in sight, and a quest that takes for ever.
    SlotMachineTest() {
        // With a refill once a day no energy arrives by itself, so the energy left over shows
        // exactly which bets were paid.
        server.ChangeSettings(R"({"energy_refill": {"seconds": 86400}, "slot_seed": 7})");
        server.ChangePlayer(R"({"energy": 20, "money": 100})");
        GiveQuest(100000);
    }

    // Called again, it puts another quest in place of the constructor's, as long as that happens
    // before the launch. The two closing braces end the quest and the player.
    void GiveQuest(int energyChips) {
        server.ChangePlayer(
            R"({"current_roulette_quest": {"target_type": "energy", "reward_type": "crystals", "reward_value": 7, "target_value": )" +
            std::to_string(energyChips) + "}}");
    }

    void Open(const std::vector<Move>& moves) {
        JsonArray queue;
        for (const Move& move : moves)
            queue.Add(JsonObject({{"type", static_cast<int>(move.Type)}, {"count", JsonNode::Parse(move.Count)}}));
        // The queue is stored before the launch, so the sign-in already brings it. An empty list
        // is allowed and leaves the supply of moves to the server.
        server.ChangePlayer(JsonObject({{"moves", queue}}).ToString());
        LaunchToLibrary();
        Enter();
    }

    void Enter() {
        Tap("slots");
        driver.Wait(2.5);
        // A failed assertion leaves this helper but not the test that called it, so the
        // description of the screen is what explains the failures that follow.
        ASSERT_TRUE(driver.Find("spin")) << DescribeScreen();
    }

    static PlayerEntity& Player() { return *PlayerManager::Instance()->Player(); }
    static bool IsSpinning() { return GUIController::Instance()->SlotWindow()->IsSpinActive(); }

    void AwaitRest() {
        ASSERT_TRUE(driver.WaitUntil([] { return !IsSpinning(); }, 20)) << DescribeScreen();
    }

    void StartSpin() {
        Tap("spin");
        ASSERT_TRUE(IsSpinning());
    }

    /// Also lets the quest chips land, which lock the button while they fly.
    void Spin() {
        StartSpin();
        AwaitRest();
        driver.Wait(1.6);
    }

    void SpinUntilMoveIsTaken() {
        // A spin starts before its move leaves the queue. Tests that need the move to be in play,
        // and not just the bet paid, wait here for the queue to shrink.
        const size_t queued = Player().RouletteMoves.size();
        StartSpin();
        ASSERT_TRUE(driver.WaitUntil([&] { return Player().RouletteMoves.size() < queued; }, 5));
    }

    void HoldSpin() {
        // The place is read before the press, and the release goes to the same point. The button
        // must be on the screen, since value() throws without it.
        const auto button = driver.Find("spin").value();
        driver.Press(button.X, button.Y);
        driver.Wait(1.2);
        driver.Release(button.X, button.Y);
    }

    void ExpectServerAgrees() {
        // The flag is shared and not a plain local because the callback can come after a failed
        // wait has already left this function.
        const auto isSent = std::make_shared<bool>(false);
        SlotMachineController::Instance()->SendResult([isSent] { *isSent = true; });
        ASSERT_TRUE(driver.WaitUntil([&] { return *isSent; }, 10));
        // The server's player is read after the upload has reported back; earlier it would lack
        // the moves that were still to be sent.
        const JsonNode stored = server.Player();
        EXPECT_EQ(Player().Money, stored["money"].AsInt());
        EXPECT_EQ(Player().Energy, stored["energy"].AsInt());
        EXPECT_EQ(Player().Crystals, stored["crystals"].AsInt());
        EXPECT_EQ(Player().Keys, stored["keys"].AsInt());
        EXPECT_EQ(Player().JackpotPieces, stored["jackpot_piece"].AsInt());
        EXPECT_EQ(Player().SlotQuestProgress, stored["current_roulette_quest_progress"].AsInt());
    }

    /// By the device's clock the refill time of every profile read has passed.
    void PutTheDevicesClockAhead(int seconds) {
        server.Edit(
            ProfileRead,
            [seconds](JsonNode reply) {
                // The reply is shifted instead of the clock: a refill due in 300 seconds, moved
                // back by 600, looks 300 seconds overdue to the client, while the server keeps its
                // own time.
                JsonNode player = reply["player"];
                player.Set("next_energy_time", player["next_energy_time"].AsInt() - seconds);
            },
            TestServer::Always);
    }

    void ExpectLibrary() {
        EXPECT_TRUE(driver.WaitUntil([&] { return driver.Find("slots").has_value(); }, 10)) << DescribeScreen();
    }

    /// After the network message of a request whose reply was cut, sent once, the bar shows the server's money.
    void ExpectTheServersMoneyPast(const char* request, int money) {
        Tap("message_button");
        ExpectLibrary();
        driver.Wait(2);
        // A count of one shows that the request was not repeated after its reply was lost, which
        // could have paid the win twice.
        EXPECT_EQ(server.Count(request), 1);
        EXPECT_EQ(server.Player()["money"].AsInt(), money);
        EXPECT_EQ(Player().Money, money);
        EXPECT_EQ(driver.Find("currency_money")->Text, std::to_string(money));
    }
};

TEST_F(SlotMachineTest, EachResultIsShownAndCreditedAtTheBet) {
    server.ChangeSettings(R"({"roulette_type": 2})");
    server.ChangePlayer(R"({"energy": 35, "crystals": 0, "keys": 0})");
    const std::vector<std::pair<Move, std::string>> results = {
        {{Hard_SmallMoney_X1, "10"}, "Coins +20"}, {{Hard_BigMoney_X2, "50"}, "Coins +100"},
        {{Hard_BigMoney_X3, "200"}, "Coins +400"}, {{Hard_BigCrystals, "10"}, "Crystals +20"},
        {{Hard_Energy, "5"}, "Energy +10"},        {{Hard_Jackpot, "2"}, "Jackpot pieces +4"},
        {{Hard_BigKeys, "3"}, "Keys +6"},          {{Hard_Vip, "1"}, "A month of VIP!"},
    };
    std::vector<Move> moves;
    for (const auto& result : results)
        moves.push_back(result.first);
    Open(moves);
    // The bar is full at 30, so 35 shows as 30 and 5 above it.
    EXPECT_TRUE(Shows("+5")) << "the energy above a full bar";
    EXPECT_TRUE(driver.Find("slot_rewards"));
    // One tap raises the bet to ×2, which doubles each result below: 10 coins become "Coins +20".
    Tap("slot_bet");

    for (const auto& [move, line] : results) {
        Spin();
        EXPECT_TRUE(Shows(line)) << DescribeScreen();
        EXPECT_THAT(driver.Look().CutTexts, testing::IsEmpty());
    }
    // 100 at the start, and 20 + 100 + 400 won.
    EXPECT_EQ(Player().Money, 620);
    // Eight spins at ×2 cost 16, and the energy result gives 5 × 2 = 10 back.
    EXPECT_EQ(Player().Energy, 35 - 16 + 10);
    EXPECT_TRUE(Player().Vip);
    ExpectServerAgrees();
}

TEST_F(SlotMachineTest, TheBetClimbsAndFallsWithTheEnergy) {
    server.ChangePlayer(R"({"energy": 7})");
    Open({{None}});
    // With 7 energy the bets go up to ×5 and then start again at ×1, as ×10 could not be paid.
    for (const char* bet : {"×2", "×3", "×5", "×1", "×2", "×3", "×5"}) {
        Tap("slot_bet");
        EXPECT_TRUE(Shows(bet)) << bet;
    }
    Spin();
    EXPECT_EQ(Player().Energy, 2);
    // The spin at ×5 leaves 2 energy, so the bet drops by itself to ×2, the highest that can still
    // be paid.
    EXPECT_TRUE(Shows("×2"));
}

TEST_F(SlotMachineTest, AutoSpinRunsFromALongPressToTheNextTap) {
    Open({{None}, {None}, {None}, {None}});
    HoldSpin();
    // 17 means that the bet of the third spin has been paid. The tap lets that spin finish, and
    // the fourth queued move is left unplayed.
    ASSERT_TRUE(driver.WaitUntil([] { return Player().Energy == 17; }, 15));
    Tap("spin");
    driver.Wait(10);
    EXPECT_EQ(Player().Energy, 17);
    EXPECT_FALSE(IsSpinning());
    EXPECT_EQ(server.Count(Upload), 1) << "only the first move goes up by itself";
}

TEST_F(SlotMachineTest, TheBoxBonusStopsAutoSpinAndPaysAfterItsPopup) {
    Open({{Box, "[10, 0, 25]"}});
    Tap("slot_bet");
    HoldSpin();
    for (const char* box : {"box_4", "box_0", "box_8"})
        Tap(box);
    EXPECT_FALSE(driver.Find("box_1"));
    // The three boxes hold 10, 0 and 25, together 35, and the bet of ×2 makes it 70. The balance
    // stays at 100 until the popup is claimed.
    AwaitText("70");
    EXPECT_EQ(Player().Money, 100);
    Tap("box_reward_claim");
    AwaitText("Coins +70");
    driver.Wait(3);
    EXPECT_EQ(Player().Money, 170);
    // A single bet of 2 is gone after the extra wait, so the long press did not go on to another
    // spin.
    EXPECT_EQ(Player().Energy, 18);
    ExpectServerAgrees();
}

TEST_F(SlotMachineTest, OddMovesAndSettingsEndTheirSpins) {
    server.Edit(
        ProfileRead,
        [](JsonNode reply) {
            JsonNode player = reply["player"];
            player.Set("base_energy", 0);
            player.Set("jackpot_reward_count", 0);
        },
        TestServer::Always);
    // The odd cases are zero rewards, a type the game does not know, an empty box and a box with
    // more counts than the nine places on the screen. Each of these spins has to come to rest.
    Open({{Energy, "0"},
          {Jackpot, "0"},
          {SlotRouletteResultType{99}, "5"},
          {Box, "[]"},
          {Energy, "4"},
          {Box, "[1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1]"}});
    for (int spin = 0; spin < 5; ++spin)
        Spin();
    StartSpin();
    for (int box = 0; box < 9; ++box)
        Tap(Format("box_{0}", box));
    Tap("box_reward_claim");
    AwaitRest();
    // The eleven counts of 1 are all paid, 100 + 11, although nine boxes can be opened.
    EXPECT_EQ(Player().Money, 111);
    EXPECT_EQ(server.Count(Claim), 0);
    ExpectServerAgrees();
}

TEST_F(SlotMachineTest, AQuestFinishedDuringAnUploadIsPaidOnceAndReplaced) {
    GiveQuest(6);
    server.ChangePlayer(R"({"crystals": 0})");
    Open({{Energy, "1"}, {Energy, "2"}, {Energy, "1"}});
    // The held upload keeps the server from learning of the first spin, so the quest is finished
    // on the client while that request is still out.
    server.Hold(Upload);
    Spin();
    EXPECT_TRUE(Shows("3/6"));
    StartSpin();
    AwaitText("Quest complete!");
    // 20 less the first bet, plus 1 won, less the second bet is 19. The 2 of the second move are
    // added after the popup.
    EXPECT_EQ(Player().Energy, 19) << "the move's own reward waits for the popup";
    Tap("quest_reward_claim");
    AwaitRest();
    Spin();
    // The third spin must not pay the finished quest again before the server has sent a new one,
    // which begins at 0 of 20.
    EXPECT_EQ(Player().Crystals, 7);

    server.Release(Upload);
    AwaitText(Format("0/{0}", 20));
    ExpectServerAgrees();
}

TEST_F(SlotMachineTest, AFullJackpotIsClaimed) {
    server.ChangePlayer(R"({"jackpot_piece": 9})");
    Open({{Jackpot, "1"}});
    HoldSpin();
    AwaitText("Coins +1000");
    Tap("jackpot_claim");
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.Find("spin").has_value(); }, 5));
    EXPECT_EQ(Player().Money, 1100);
    // One bet is paid and the jackpot brings 20 energy besides its 1000 coins: 20 - 1 + 20 = 39. A
    // further automatic spin would show as 38.
    EXPECT_EQ(Player().Energy, 39);
    ExpectServerAgrees();
    StartSpin();
}

TEST_F(SlotMachineTest, AJackpotClaimThatFailsLeadsBackToTheLibrary) {
    // With ten pieces the claim is ready as soon as the machine opens, so no spin is needed.
    server.ChangePlayer(R"({"jackpot_piece": 10})");
    Open({});
    server.ReplaceResult(Claim, 0);
    Tap("jackpot_claim");
    Tap("message_button");
    ExpectLibrary();

    Enter();
    server.ReplaceResult(Claim, 2);
    // This time the profile read that follows the refused claim is lost as well, and the way still
    // leads through the message to the library without any coins.
    server.Drop(ProfileRead);
    Tap("jackpot_claim");
    Tap("message_button");
    ExpectLibrary();
    EXPECT_EQ(Player().Money, 100);
}

// The server's queue changes while the upload before the claim is out, so that it refuses the moves; the profile read
// that follows meets maintenance, whose button signs in again.
TEST_F(SlotMachineTest, AClaimWaitingOnARefusedUploadIsForgottenWhenTheReadEndsAtAMessage) {
    server.ChangePlayer(R"({"jackpot_piece": 9})");
    Open({{Jackpot, "1"}, {None}, {None}});
    server.Hold(Upload);
    HoldSpin();
    AwaitText("Coins +1000");
    Tap("jackpot_claim");
    // Both changes have to be in place before the held upload is let go, as its refusal leads
    // straight to the profile read.
    server.ChangePlayer(R"({"moves": [{"type": 0, "count": 0}]})");
    server.ReplaceStatus(ProfileRead, 2);
    server.Release(Upload);
    Tap("message_button");
    ExpectLibrary();
    Enter();
    Spin();
    // Leaving the machine uploads the move, and so serves what waited on an upload.
    Tap("slot_back");
    driver.Wait(3);
    EXPECT_EQ(server.Count(Claim), 0) << "a claim goes without a tap";
    EXPECT_EQ(server.Player()["money"].AsInt(), Player().Money);
}

TEST_F(SlotMachineTest, TwoHundredAutoSpinsWithSlowUploadsLeaveTheServersBalances) {
    server.ChangeSettings(R"({"roulette_type": 2})");
    server.ChangePlayer(R"({"energy": 2000})");
    GiveQuest(30);
    Open({});
    int spins = 0;
    // The address of this variable serves as the subscriber's key; its value is not used.
    const int listener = 0;
    // The energy falls when a bet is paid, so each drop counts as one spin; refills and wins are
    // left out.
    PlayerManager::Instance()->onPlayerEnergyUpdate.Subscribe(&listener, [&](int delta) { spins += delta < 0; });

    std::set<std::string> pressed;
    // Answers whatever popup is open and remembers which buttons were met. Its wait of a second is
    // also what moves the loops below forward.
    const auto answerWindows = [&] {
        for (const char* control :
             {"box_0", "box_1", "box_2", "box_reward_claim", "quest_reward_claim", "jackpot_claim"})
            if (driver.Find(control)) {
                driver.Tap(control);
                pressed.insert(control);
            }
        driver.Wait(1);
    };
    for (int second = 0; spins < 200; ++second) {
        ASSERT_LT(second, 3000) << DescribeScreen();
        // Each upload is held for 14 rounds out of 20. At rounds 0 and 40 it is stopped before the
        // server acts, at 20 and 60 after it, so both kinds of delay meet the spins.
        if (second % 20 == 0)
            server.Hold(Upload, second % 40 ? When::AfterActing : When::BeforeActing);
        if (second % 20 == 14)
            server.Release(Upload);
        if (second % 13 == 0 && driver.Find("slot_bet"))
            driver.Tap("slot_bet");
        // Popups stop the automatic spinning, so it is started again when the machine rests and
        // its button can be seen.
        if (!IsSpinning() && driver.Find("spin"))
            HoldSpin();
        answerWindows();
    }
    // The callback writes to a local counter, so it must be gone before the test ends.
    PlayerManager::Instance()->onPlayerEnergyUpdate.Unsubscribe(&listener);
    server.Release(Upload);
    // The machine is stopped first, and the rounds that follow clear the popups of the last spin;
    // an open one would keep its reward from being credited.
    GUIController::Instance()->SlotWindow()->StopAutoSpin();
    for (int second = 0; second < 25; ++second)
        answerWindows();

    // Shows that the run really met a box, a finished quest and a full jackpot, without which the
    // equal balances would say little.
    EXPECT_THAT(pressed, testing::IsSupersetOf({"box_reward_claim", "quest_reward_claim", "jackpot_claim"}));
    EXPECT_EQ(server.Count(ProfileRead), 1) << "nothing was refused";
    ExpectServerAgrees();
}

TEST_F(SlotMachineTest, APauseInMidSpinNeitherLosesNorRepeatsTheMove) {
    Open({{None}, {BigMoney_X1, "20"}, {Energy, "5"}, {BigMoney_X1, "1"}, {Box, "[300]"}});
    // An hour away makes the app read the whole profile again on its return. The count is taken
    // before the pause, so that the wait is met by that read.
    const auto leaveForLong = [&] {
        const int reads = server.Count(ProfileRead);
        driver.Pause();
        driver.Wait(3600);
        driver.Resume();
        AwaitRequest(ProfileRead, reads + 1);
    };
    Spin();
    Spin();
    // The three absences hit different moments: the move has been taken, the spin has just begun,
    // and the box's popup is open.
    SpinUntilMoveIsTaken();
    leaveForLong();
    EXPECT_EQ(server.Player()["money"].AsInt(), 120);
    AwaitRest();
    driver.Wait(2);
    StartSpin();
    leaveForLong();
    AwaitRest();
    driver.Wait(2);
    StartSpin();
    Tap("box_0");
    leaveForLong();
    Tap("box_reward_claim");
    AwaitRest();
    // 100 + 20 + 1 + 300. The energy is back at 20, as five bets are made up by the 5 won.
    EXPECT_EQ(Player().Money, 421);
    EXPECT_EQ(Player().Energy, 20);
    ExpectServerAgrees();
}

TEST_F(SlotMachineTest, TheUploadAtAPauseHoldsTheMoveWhoseReelsStillTurn) {
    Open({{Energy, "5"}, {None}});
    SpinUntilMoveIsTaken();
    const int sent = server.Count(Upload);
    driver.Pause();
    AwaitRequest(Upload, sent + 1);
    // 20 - 1 + 5: the pause sends the whole result although the reels have not stopped on the
    // client.
    EXPECT_EQ(server.Player()["energy"].AsInt(), 24);
    EXPECT_EQ(server.Player()["current_roulette_quest_progress"].AsInt(), 3);

    driver.Resume();
    AwaitRest();
    driver.Wait(2);
    // The client must reach the same 24 when its reels stop. Crediting the move on top of what the
    // server reported would give 29.
    EXPECT_EQ(Player().Energy, 24);
    EXPECT_EQ(Player().SlotQuestProgress, 3);
    Spin();
    ExpectServerAgrees();
}

TEST_F(SlotMachineTest, TheCurrencyCheckAfterAShortPauseKeepsTheMoveInPlay) {
    Open({{None}, {BigMoney_X1, "20"}, {Box, "[300]"}});
    const auto leaveBriefly = [&] {
        // The pause is too short for a profile read, but the balances are checked on return, while
        // a bet is paid and its win is still open.
        driver.Pause();
        driver.Wait(0.2);
        driver.Resume();
        driver.Wait(0.2);
    };
    Spin();
    StartSpin();
    leaveBriefly();
    AwaitRest();
    // Two bets are paid. A check that put back the older balance would show 19.
    EXPECT_EQ(Player().Energy, 18);
    driver.Wait(2);
    StartSpin();
    Tap("box_0");
    leaveBriefly();
    Tap("box_reward_claim");
    AwaitRest();
    EXPECT_EQ(Player().Money, 420);
    ExpectServerAgrees();
}

TEST_F(SlotMachineTest, ClosingInMidSpinReturnsTheBetOrLeavesTheMoveToTheServer) {
    Open({{BigMoney_X1, "20"}, {BigMoney_X1, "3"}});
    StartSpin();
    Tap("slot_back");
    ExpectLibrary();
    EXPECT_EQ(server.Count(Upload), 0);
    // The move had not been taken yet, so the bet is given back, nothing is uploaded, and the same
    // move is still first in the queue.
    EXPECT_EQ(Player().Energy, 20);

    Enter();
    SpinUntilMoveIsTaken();
    Tap("slot_back");
    ExpectLibrary();
    EXPECT_EQ(server.Player()["money"].AsInt(), 120);
    // The server has credited the 20 coins of the abandoned spin, but the client does not show
    // them until the machine is entered again; then the next 3 make 123.
    EXPECT_EQ(Player().Money, 100);
    EXPECT_EQ(driver.Find("slots")->Text, "19");

    Enter();
    Spin();
    EXPECT_EQ(Player().Money, 123);
    ExpectServerAgrees();
}

TEST_F(SlotMachineTest, ARefusedOrLostUploadIsDroppedAndTheProfileReadAgain) {
    Open({{BigMoney_X1, "20"}});
    server.ReplaceResult(Upload, 2);
    Spin();
    ExpectLibrary();
    // The refused win is not kept on the client. The server still has the move in its queue, so
    // entering again lets the same move be played.
    EXPECT_EQ(Player().Money, 100);

    Enter();
    Spin();
    server.Drop(Upload);
    Tap("slot_back");
    Tap("message_button");
    ExpectLibrary();
    EXPECT_EQ(Player().Money, 100);
    ExpectServerAgrees();
    // The refused upload and the lost one. A dropped result is not sent a second time, and the
    // comparison above had nothing left to send.
    EXPECT_EQ(server.Count(Upload), 2);

    Enter();
    Spin();
    server.ReplaceStatus(Upload, 2);
    Tap("slot_back");
    Tap("message_button");
    Enter();
    ExpectServerAgrees();
}

/// The cut replies of the machine's requests end at the network message, whose Retry reads the profile.
TEST_F(SlotMachineTest, ABoxBonusWhoseUploadReplyIsCutEndsAtTheServersBalances) {
    Open({{Box, "[10, 0, 25]"}});
    Tap("slot_bet");
    // The server acts on the upload before its reply is cut, so the 35 × 2 = 70 coins are already
    // in its player.
    server.Spoil(Upload, R"({"status": 1, "result_ent)");
    HoldSpin();
    for (const char* box : {"box_4", "box_0", "box_8"})
        Tap(box);
    Tap("box_reward_claim");
    ExpectTheServersMoneyPast(Upload, 170);
    ExpectServerAgrees();
}

TEST_F(SlotMachineTest, AJackpotClaimWhoseReplyIsCutEndsAtTheServersBalances) {
    server.ChangePlayer(R"({"jackpot_piece": 10})");
    Open({});
    server.Spoil(Claim, "");
    Tap("jackpot_claim");
    ExpectTheServersMoneyPast(Claim, 1100);
}

TEST_F(SlotMachineTest, AnAcceptedUploadWithUnreadableSlotDataReadsTheProfileAgain) {
    Open({{BigMoney_X1, "20"}});
    const int reads = server.Count(ProfileRead);
    // The server accepts the moves but the reply has no player in it, so the client has nothing to
    // take its next moves from and must ask for the profile.
    server.Edit(Upload, [](JsonNode reply) { reply.Set("player", nullptr); });
    Spin();
    EXPECT_EQ(server.Count(ProfileRead), reads + 1);
    Spin();
    ExpectServerAgrees();
}

TEST_F(SlotMachineTest, AnUnreadableQueueAtTheSignInIsEmptyUntilTheMachineReadsItAgain) {
    // The damage is limited to the queue: the sign-in itself succeeds, and the machine gets the
    // real moves when it is opened.
    server.Edit("social-auth", [](JsonNode reply) { JsonNode(reply["player"]).Set("roulette_moves", "?"); });
    Open({{BigMoney_X1, "20"}});
    EXPECT_TRUE(Logged("The slot moves cannot be read"));
    Spin();
    EXPECT_EQ(Player().Money, 120);
}

TEST_F(SlotMachineTest, AnUnreadableQueueInAnUploadsReplyIsReadAgain) {
    Open({{None}, {BigMoney_X1, "20"}});
    server.Edit(Upload, [](JsonNode reply) { JsonNode(reply["player"]).Set("roulette_moves", "?"); });
    Spin();
    Spin();
    // The first move is worth nothing, so 120 shows that the second one was found again after the
    // unreadable reply.
    EXPECT_EQ(Player().Money, 120);
    ExpectServerAgrees();
}

TEST_F(SlotMachineTest, TheEnergyPopupClosesAfterAnUploadThatWasAlreadyInFlight) {
    server.ChangeSettings(R"({"roulette_type": 4, "ad_energy": 8})");
    Open({{Ads_Hard_None}});
    EXPECT_FALSE(driver.Find("slot_rewards"));
    // The hold comes before the spin, so that the spin's upload is already out when the energy is
    // claimed.
    server.Hold(Upload);
    Spin();
    Tap("slot_energy");
    AwaitText("Energy on offer today: 8");
    Tap("slot_energy_claim");
    driver.Wait(3);
    // The claim waits for the upload, and until then the popup keeps the spin button away.
    EXPECT_FALSE(driver.Find("spin"));
    server.Release(Upload);
    StartSpin();
}

TEST_F(SlotMachineTest, TheEnergyPopupLetsAStoppedSpinRunToItsEnd) {
    server.ChangeSettings(R"({"roulette_type": 3, "ad_energy": 8})");
    Open({{Ads_Jackpot, "3"}, {Ads_None}});
    StartSpin();
    Tap("slot_energy");
    ASSERT_TRUE(driver.WaitUntil([] { return Player().JackpotPieces == 3; }, 10));
    Tap("slot_energy_claim");
    Tap("spin");
    // 20 less one bet is 19; a second spin would have left 18.
    EXPECT_EQ(Player().Energy, 19) << "a second spin began while the jackpot bar was counting";
    AwaitRest();
    Spin();
    ExpectServerAgrees();
}

TEST_F(SlotMachineTest, ASlowUploadDoesNotOpenTheMachineOverAStory) {
    Open({{None}});
    server.Hold(Upload);
    Spin();
    Tap("slot_back");
    // The machine is asked for while the upload is still out, so its opening is put off. By the
    // time the upload ends a story is open, and the machine must stay away.
    Tap("slots");
    OpenBook("lighthouse");
    server.Release(Upload);
    driver.Wait(3);
    ExpectServerAgrees();
    EXPECT_FALSE(GUIController::Instance()->SlotWindow()->IsEnabled());
}

TEST_F(SlotMachineTest, AutoSpinEndsWithTheEnergyAndTheCountdownInARefill) {
    server.ChangeSettings(R"({"energy_refill": {"seconds": 90, "amount": 5}})");
    const int64_t refillTime = DateTimeHelper::TotalSeconds(Clock::UtcNow()) + 90;
    server.ChangePlayer(JsonObject({{"energy", 2}, {"next_energy_time", refillTime}}).ToString());
    Open({{None}, {None}});
    HoldSpin();
    // The bar's countdown is awaited first, then the button's usual caption, which shows that the
    // automatic spinning has ended at zero energy.
    AwaitText("0:01:");
    AwaitText("hold for auto");
    ASSERT_TRUE(driver.WaitUntil([] { return Player().Energy > 0; }, 100));
    EXPECT_EQ(Player().Energy, 5);
    ExpectServerAgrees();
}

TEST_F(SlotMachineTest, ACountdownAheadOfTheServersClockReadsTheProfileOnceInAWhile) {
    constexpr int Refill = 300;
    constexpr int ClockAhead = 600;
    server.ChangeSettings(R"({"energy_refill": {"seconds": 300, "amount": 5}})");
    // The refill is due in 300 seconds by the server and seems 300 seconds overdue to the client,
    // so the countdown is at its end from the start.
    server.ChangePlayer(
        JsonObject({{"energy", 0}, {"next_energy_time", DateTimeHelper::TotalSeconds(Clock::UtcNow()) + Refill}})
            .ToString());
    PutTheDevicesClockAhead(ClockAhead);
    Open({{None}});
    const int reads = server.Count(ProfileRead);
    driver.Wait(100);
    // Reads after about 30, 60 and 90 seconds fall into these 100. A countdown that asked again at
    // once would send far more.
    EXPECT_EQ(server.Count(ProfileRead) - reads, 3) << "one each 30 seconds";
    EXPECT_EQ(Player().Energy, 0);

    ASSERT_TRUE(driver.WaitUntil([] { return Player().Energy > 0; }, Refill));
    const int refilled = server.Count(ProfileRead);
    driver.Wait(100);
    // Once the energy has come, the finished countdown must not go on reading.
    EXPECT_EQ(server.Count(ProfileRead), refilled);
    StartSpin();
}

// Maintenance's window takes the place of the read's own message, and its button signs in again.
TEST_F(SlotMachineTest, AReadLeftAtItsMessageOtherwiseThanByRetryLetsTheCountdownsReadAgain) {
    server.ChangeSettings(R"({"energy_refill": {"seconds": 300, "amount": 5}})");
    server.ChangePlayer(
        JsonObject({{"energy", 0}, {"next_energy_time", DateTimeHelper::TotalSeconds(Clock::UtcNow()) + 300}})
            .ToString());
    // Its countdown then reads every 30 seconds.
    PutTheDevicesClockAhead(600);
    Open({{None}});
    server.Release(ProfileRead);
    // The order matters: the next read is to meet maintenance, and the reads after it the shifted
    // time again.
    server.ReplaceStatus(ProfileRead, 2);
    PutTheDevicesClockAhead(600);
    // The countdown reads once in 30 seconds, so the message may take that long to appear, and the
    // tap gets 40.
    Tap("message_button", 40);
    driver.Wait(5);
    const int reads = server.Count(ProfileRead);
    // The sign-in's profile has the server's own refill time, and the view shows it once the machine is tried.
    Tap("spin");
    // Just longer than the 300 seconds of a refill, so the new countdown has to end within this
    // wait and ask for the profile.
    driver.Wait(310);
    EXPECT_GT(server.Count(ProfileRead), reads) << DescribeScreen();
}

TEST_F(SlotMachineTest, ARefillSoonAfterTheLastEndsItsCountdownOnTime) {
    server.ChangeSettings(R"({"energy_refill": {"seconds": 10, "amount": 1}})");
    server.ChangePlayer(
        JsonObject({{"energy", 0}, {"next_energy_time", DateTimeHelper::TotalSeconds(Clock::UtcNow()) + 10}})
            .ToString());
    Open({{None}, {None}});
    ASSERT_TRUE(driver.WaitUntil([] { return Player().Energy > 0; }, 11));
    Spin();
    ASSERT_EQ(Player().Energy, 0);
    // The spin has used up part of the ten seconds, so the next refill is nearer than a full
    // interval. The wait follows the remaining time and allows one second more.
    const double due =
        DateTimeHelper::TotalSeconds(Player().NextEnergyUpdate) - DateTimeHelper::TotalSeconds(Clock::UtcNow());
    EXPECT_TRUE(driver.WaitUntil([] { return Player().Energy > 0; }, due + 1));
}

TEST_F(SlotMachineTest, TheRewardWindowOpensOnlyOnceTheServerHasTheMoves) {
    server.ChangeSettings(R"({"roulette_type": 2})");
    Open({{Hard_None}, {Hard_None}});
    Spin();
    StartSpin();
    Tap("slot_rewards");
    AwaitText("Daily gift");
    driver.Wait(1);
    // Both bets are known to the server when the gift is shown, including that of the spin which
    // was still turning at the tap.
    EXPECT_EQ(server.Player()["energy"].AsInt(), 18);
    EXPECT_EQ(Player().Energy, 18);
}

TEST_F(SlotMachineTest, TheCombinationsListTheJackpotAndClose) {
    Open({});
    Tap("slot_info");
    AwaitText("1000");
    Tap("slot_info_close");
    Tap("slot_back");
    ExpectLibrary();
    driver.Wait(3);
    driver.Draw();
    driver.Wait(1);
    EXPECT_FALSE(driver.Draw()) << "the closed window keeps the library redrawing";
}

TEST_F(SlotMachineTest, APlayerWithoutAMachineHasNoButton) {
    server.ChangeSettings(R"({"roulette_type": 0})");
    // Launches without Open, which would fail here as it taps the very button that must be absent.
    LaunchToLibrary();
    EXPECT_FALSE(driver.Find("slots"));
}

TEST_F(SlotMachineTest, HugeCountsPayWhatTheBalanceCanHold) {
    constexpr int Most = std::numeric_limits<int>::max();
    const std::string most = std::to_string(Most);
    Open({{Box, "[" + Strings::Join(std::vector(12, most), ", ") + "]"}});
    // Four taps go through ×2, ×3 and ×5 to ×10, which 20 energy can pay.
    for (int press = 0; press < 4; ++press)
        Tap("slot_bet");
    ASSERT_TRUE(Shows("×10"));
    StartSpin();
    for (int box = 0; box < 9; ++box)
        Tap(Format("box_{0}", box));
    AwaitText(most);
    Tap("box_reward_claim");
    ASSERT_TRUE(driver.WaitUntil([] { return Player().Money != 100; }, 5));
    // The 100 coins already there and the largest int do not fit together, so the balance stops at
    // its upper end instead of turning negative.
    EXPECT_EQ(Player().Money, Most);
    ExpectServerAgrees();

    SlotRouletteMove move{.MoveType = Hard_SmallMoney_X1, .Rewards = {Most}, .Multiplier = 10};
    EXPECT_EQ(SlotMachineController::GetResultReward(move), Most);
    // 30000 × 100000 is 3000000000, so even the sum before the bet is beyond an int.
    move.Rewards = std::vector(30000, 100000);
    EXPECT_EQ(SlotMachineController::GetResultReward(move), Most);
    // The rewards are added before the limit is applied: the two large ones cancel out and 5 × 10
    // remains. Multiplying and limiting each one first would give 49.
    move.Rewards = {Most, -Most, 5};
    EXPECT_EQ(SlotMachineController::GetResultReward(move), 50);
}

TEST_F(SlotMachineTest, ALossOfTheWholeRangeCountsDown) {
    // From zero the loss lands exactly on the least int. Its size has no positive counterpart in
    // an int, which the counting down has to cope with.
    server.ChangePlayer(R"({"money": 0})");
    Open({{SmallMoney_X1, "-2147483648"}});
    Spin();
    EXPECT_EQ(Player().Money, std::numeric_limits<int>::min());
}

TEST_F(SlotMachineTest, AFullBarAtTheLeastIntShowsTheEnergyAboveIt) {
    server.ChangeSettings(R"({"energy_refill": {"seconds": 86400, "limit": -2147483648}})");
    Open({{Energy, "5"}});
    EXPECT_TRUE(Shows("-2147483648"));
    // 20 above a limit of -2147483648 is 2147483668, more than an int holds, so the number shown
    // stops at the largest one. After the spin, 24 gives the same text.
    EXPECT_TRUE(Shows("+2147483647")) << DescribeScreen();
    Spin();
    EXPECT_EQ(Player().Energy, 24);
    EXPECT_TRUE(Shows("+2147483647"));
}

// SlotChange takes the fixture in its function pointer, and the fixture takes SlotChange as its
// parameter, so one of them has to be declared ahead.
class SlotOrderTest;

/// A slot upload, the box's and a jackpot claim against a picture of the profile that lands before their reply, or
/// that was asked for before them and lands after.
struct SlotChange {
    const char* Name;
    const char* Path;
    std::vector<std::pair<SlotRouletteResultType, std::string>> Moves;
    void (*Make)(SlotOrderTest&);
};

struct SlotPicture {
    const char* Name;
    const char* Path;
    Action Take;
};

class SlotOrderTest : public SlotMachineTest,
                      public testing::WithParamInterface<std::tuple<SlotChange, SlotPicture, bool>> {
public:
    // These are public and static so that the table of changes can point to them. They reach the
    // fixture's protected helpers because they get a SlotOrderTest and not its base.
    static void PlayMoney(SlotOrderTest& test) { test.Spin(); }
    static void PlayBox(SlotOrderTest& test) {
        test.Tap("slot_bet");
        test.HoldSpin();
        for (const char* box : {"box_4", "box_0", "box_8"})
            test.Tap(box);
        test.Tap("box_reward_claim");
    }
    static void WinJackpot(SlotOrderTest& test) {
        test.HoldSpin();
        test.AwaitText("Coins +1000");
        test.Tap("jackpot_claim");
    }
};

// The test framework finds these by their argument type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const SlotChange& change, std::ostream* out) { *out << change.Name; }
void PrintTo(const SlotPicture& picture, std::ostream* out) { *out << picture.Name; }

TEST_P(SlotOrderTest, EndsAtTheServersBalances) {
    const auto& [change, picture, changeLandsLast] = GetParam();
    // Nine pieces are given for all changes, but the jackpot's move alone adds the tenth.
    server.ChangePlayer(R"({"jackpot_piece": 9})");
    std::vector<Move> moves;
    for (const auto& [type, count] : change.Moves)
        moves.push_back({type, count});
    Open(moves);
    // Both counts are taken after the opening, which may have sent such requests itself, so the
    // waits below need a new one.
    const int sent = server.Count(change.Path);
    const int taken = server.Count(picture.Path);
    const auto takePicture = [&] {
        picture.Take();
        AwaitRequest(picture.Path, taken + 1);
    };
    const auto makeChange = [&] {
        change.Make(*this);
        AwaitRequest(change.Path, sent + 1);
    };
    // LandLast gets the path whose reply is to come last, then the action that asks for it, then
    // the one whose reply is to land before.
    if (changeLandsLast)
        LandLast(change.Path, makeChange, takePicture);
    else
        LandLast(picture.Path, takePicture, makeChange);
    // Checked before the balances are compared, since that comparison may upload by itself and
    // raise the count.
    EXPECT_EQ(server.Count(change.Path), sent + 1) << "sent once";
    EXPECT_EQ(driver.Find("currency_money")->Text, std::to_string(server.Player()["money"].AsInt()));
    ExpectServerAgrees();
}

// Shared by both suites below. Constants of one source file are initialized from top to bottom, so
// this one must stand above them.
const auto SlotChanges = testing::Values(SlotChange{"upload", Upload, {{BigMoney_X1, "20"}}, &SlotOrderTest::PlayMoney},
                                         SlotChange{"box", Upload, {{Box, "[10, 0, 25]"}}, &SlotOrderTest::PlayBox},
                                         SlotChange{"jackpot", Claim, {{Jackpot, "1"}}, &SlotOrderTest::WinJackpot});

std::string SlotOrderName(const testing::TestParamInfo<SlotOrderTest::ParamType>& info) {
    // Gives names such as "upload_currency_PictureLandsLast". They must be unique and consist of
    // letters, digits and underscores, which the names in the tables have to respect.
    return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name +
           (std::get<2>(info.param) ? "_ChangeLandsLast" : "_PictureLandsLast");
}

// The profile read after a long pause covers the screen until it lands: nothing is played meanwhile.
INSTANTIATE_TEST_SUITE_P(Profile, SlotOrderTest,
                         testing::Combine(SlotChanges,
                                          testing::Values(SlotPicture{
                                              "profile", ProfileRead,
                                              [] { GameManager::Instance()->PlayerUpdateData(); }}),
                                          testing::Values(true)),
                         SlotOrderName);

// Three changes, two pictures and both orders make twelve tests.
INSTANTIATE_TEST_SUITE_P(
    Balances, SlotOrderTest,
    testing::Combine(SlotChanges,
                     testing::Values(SlotPicture{"currency", "get-currency",
                                                 [] { PlayerManager::Instance()->CheckCurrency(); }},
                                     SlotPicture{"read_after_a_lost_reply", ProfileRead,
                                                 [] { PlayerManager::Instance()->ReadProfileAgain({}); }}),
                     testing::Bool()),
    SlotOrderName);

} // namespace

} // namespace Fablekit
