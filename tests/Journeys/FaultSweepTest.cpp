// One journey, with one of its requests failing. Every FABLEKIT_STRIDE-th request takes its turn, from FABLEKIT_FIRST
// on; a stride of 1 sweeps them all.

#include "Platform/Storage/Files.h"
#include "Support/Phone.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {
namespace {

using When = TestServer::When;

// One way for a request to go wrong, and the parameter of the test: each entry of the table below
// becomes a test of its own.
struct Fault {
    // Ends up in the test's name, so it must be unique in the table and hold only letters, digits
    // and underscores.
    const char* Name;
    /// Differs from fault to fault, so that the short sweeps meet different requests.
    int First;
    // A plain function pointer, so the lambdas in the table must stay without captures.
    void (*Inflict)(TestServer&);
};

// ReplyLost differs from Dropped in that the server has already acted when the connection fails,
// so a purchase that is simply sent again could be charged twice.
constexpr Fault Faults[] = {
    {"Dropped", 1, [](TestServer& server) { server.Drop(""); }},
    {"Http500", 5, [](TestServer& server) { server.Replace("", 500, "Internal Server Error"); }},
    {"NotJson", 9, [](TestServer& server) { server.Replace("", 200, "<html>Sign in to this network</html>"); }},
    {"Maintenance", 2, [](TestServer& server) { server.ReplaceStatus("", 2); }},
    {"ReplyLost", 17, [](TestServer& server) { server.Drop("", When::AfterActing); }},
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test's
// name from what it prints.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.Name; }

bool Holds(const JsonNode& list, const std::string& id) { return std::ranges::count(list.AsStringList(), id) > 0; }

/// A new player reads the first chapter, buys an answer and a photo in it, and spins once.
void Travel(Sitting& app) {
    const auto hasFinished = [&](const auto&) { return app.server.Player()["finished_chapters"].Count() > 0; };
    app.Pursue("the chapter's end", hasFinished,
               Sitting::OnwardWith({"message_button", "photo_buy", "option_1", "read"}, {"lighthouse"}));

    const Sitting::Ways toSlots = Sitting::OnwardWith({}, {"story_back", "slots"});
    app.Pursue("the slot machine", Sitting::Offers("spin"), toSlots, 60);
    const auto moves = [] { return PlayerManager::Instance()->Player()->RouletteMoves.size(); };
    // The spin is recognised by a change in the number of queued moves, so the number is taken
    // before the first tap on "spin".
    const size_t queued = moves();
    app.Pursue(
        "a spin", [&](const auto&) { return moves() != queued; }, Sitting::OnwardWith({}, {"spin", "slots"}), 60);
    app.Send("wait 8");
    app.Pursue("the library", Sitting::Offers("slots"), Sitting::OnwardWith({}, {"slot_back", "story_back"}), 60);
}

// Checks the server's record after one purchase of each kind. With two rewards the crystals must
// be 100 - 15 - 10 + 20 = 95; an answer charged twice would leave 80.
void ExpectChargedOnce(const JsonNode& player) {
    EXPECT_TRUE(Holds(player["available_options"], "lighthouse_ch1_tea"));
    EXPECT_TRUE(Holds(player["available_photos"], "photo_edda"));
    const int rewards = 10 * player["rewards"].Count();
    EXPECT_EQ(player["crystals"].AsInt(), 100 - 15 - 10 + rewards);
    EXPECT_EQ(player["keys"].AsInt(), 2);
    // A lower bound: one spin leaves 29, and a second deduction would leave 28 and fail.
    EXPECT_GE(player["energy"].AsInt(), 30 - 1);
}

// Runs in a second sitting on the same phone. The server's record is checked first, and then
// serves as the measure for what the app shows.
void ExpectNothingLost(Sitting& app) {
    app.Launch();
    app.Pursue("the library", Sitting::Offers("slots"), Sitting::OnwardWith({}, {"story_back"}), 60);
    const JsonNode stored = app.server.Player();
    const PlayerEntity& player = *PlayerManager::Instance()->Player();
    ExpectChargedOnce(stored);
    EXPECT_EQ(player.Crystals, stored["crystals"].AsInt());
    EXPECT_EQ(player.Keys, stored["keys"].AsInt());
    EXPECT_EQ(player.Money, stored["money"].AsInt());
    EXPECT_EQ(player.Energy, stored["energy"].AsInt());
    const auto save = PlayerManager::Instance()->GetBookSaveData("lighthouse");
    // Leaves the function when there is no save, before the lines below dereference it.
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->CompletedChapters->Contains("lighthouse_ch1"));
    EXPECT_TRUE(save->UsedOptions->Contains("lighthouse_ch1_tea"));
}

class FaultSweepTest : public testing::TestWithParam<Fault> {};

TEST_P(FaultSweepTest, ReaderGetsOnAndLosesNothing) {
    const int stride = FromEnvironment("FABLEKIT_STRIDE", 20);
    const int first = FromEnvironment("FABLEKIT_FIRST", GetParam().First);
    // The bound starts at the first request, so that one round runs, and then follows the count of
    // the last finished journey. From 5 with a stride of 20 and 47 requests, the rounds are 5, 25
    // and 45.
    for (int failing = first, requests = first; failing <= requests; failing += stride) {
        SCOPED_TRACE(Format("FABLEKIT_FIRST={0}", failing));
        Phone phone(1);
        const bool hasArrived = phone.Run([&](Sitting& app) {
            app.Send(Format("# Request {0} fails: {1}", failing, GetParam().Name));
            // With failing at 5, four requests pass and the fault meets the fifth.
            app.server.Pass("", failing - 1);
            GetParam().Inflict(app.server);
            app.Launch();
            Travel(app);
            // The note carries the count out of the sitting, to become the loop's new bound.
            Files::Write(app.NotePath(), Strings::From(app.server.Count("")));
        });
        // A journey that failed leaves the bound as it was, so the sweep goes on only within the
        // count already known.
        if (!hasArrived)
            continue;
        requests = Strings::ParseInt(phone.Note()).value();
        phone.Run(ExpectNothingLost);
    }
}

INSTANTIATE_TEST_SUITE_P(, FaultSweepTest, testing::ValuesIn(Faults), testing::PrintToStringParamName());

} // namespace
} // namespace Fablekit
