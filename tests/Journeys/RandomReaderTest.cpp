// For a longer run: FABLEKIT_SEED (the first), FABLEKIT_RUNS (seeds a test) and FABLEKIT_STEPS (steps a seed).

#include "Support/RandomReader.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {
namespace {

constexpr int StepsBetweenAudits = 100;

// Settings go to the test server's phone at its start, while Player is applied as a change to the
// server's player before the launch.
struct Account {
    const char* Name;
    const char* Settings;
    /// Null for a first launch.
    const char* Player;
};

constexpr const char* MetBoth = R"({"met_girls": ["iris", "maren"]})";
constexpr Account Accounts[] = {
    {"New", "{}", nullptr},
    {"Poor", R"({"start": {"crystals": 7, "keys": 0, "money": 60, "energy": 3}})", MetBoth},
    {"Rich", R"({"start": {"crystals": 900, "keys": 9, "money": 9000, "energy": 300}})", MetBoth},
    {"Vip", R"({"vip": true, "roulette_type": 2, "jackpot_pieces": 2})",
     R"({"met_girls": ["iris", "maren"], "available_chapters": ["iris_story_ch1"], "girl_levels": {"iris": 4}})"},
};

void PrintTo(const Account& account, std::ostream* out) { *out << account.Name; }

/// Leaving the app for a moment uploads the spins that the server has not heard of.
void Audit(Sitting& app) {
    for (const char* command : {"wait 6", "pause", "resume", "wait 4"})
        app.Send(command);
    const JsonNode stored = app.server.Player();
    // With no player on the server, or on a screen with none of these controls, there is nothing
    // to compare, so the audit passes over it without failing.
    if (stored.IsNull() || !Sitting::FindWay(app.Look(), {"story_back", "tab_all_books", "card_close", "girl_close"}))
        return;
    const PlayerEntity& player = *PlayerManager::Instance()->Player();
    // Only crystals and money are compared. The exception leaves the loop of steps at the first
    // difference, so no later steps bury the place where it arose.
    if (player.Crystals != stored["crystals"].AsInt() || player.Money != stored["money"].AsInt())
        throw std::runtime_error(Format("The app has {0} crystals and {1} money, the server {2} and {3}",
                                        player.Crystals, player.Money, stored["crystals"].AsInt(),
                                        stored["money"].AsInt()));
}

class RandomReaderTest : public testing::TestWithParam<Account> {};

TEST_P(RandomReaderTest, AlwaysFindsAWayOn) {
    ForEachSeed(1, [](int seed) {
        Phone(seed, GetParam().Settings).Run([](Sitting& app) {
            // A null player leaves the server as it starts, which gives the app a first launch.
            if (GetParam().Player)
                app.server.ChangePlayer(GetParam().Player);
            app.Launch();
            // Steps go in batches with an audit after each: the default 400 makes four batches of
            // 100, and 250 would make 100, 100 and 50.
            for (int steps = FromEnvironment("FABLEKIT_STEPS", 400); steps > 0; steps -= StepsBetweenAudits) {
                ReadAtRandom(app, std::min(steps, StepsBetweenAudits));
                Audit(app);
            }
        });
    });
}

INSTANTIATE_TEST_SUITE_P(, RandomReaderTest, testing::ValuesIn(Accounts), testing::PrintToStringParamName());

} // namespace
} // namespace Fablekit
