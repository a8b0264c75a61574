// For a longer run: FABLEKIT_SEED (the first), FABLEKIT_RUNS (seeds a test) and FABLEKIT_STEPS (steps a seed).

#include "Support/RandomReader.h"

namespace Fablekit {
namespace {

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

class RandomReaderTest : public testing::TestWithParam<Account> {};

TEST_P(RandomReaderTest, AlwaysFindsAWayOn) {
    ForEachSeed(1, [](int seed) {
        Phone(seed, GetParam().Settings).Run([](Sitting& app) {
            if (GetParam().Player)
                app.server.ChangePlayer(GetParam().Player);
            app.Launch();
            ReadAtRandom(app, FromEnvironment("FABLEKIT_STEPS", 400));
        });
    });
}

INSTANTIATE_TEST_SUITE_P(, RandomReaderTest, testing::ValuesIn(Accounts), testing::PrintToStringParamName());

} // namespace
} // namespace Fablekit
