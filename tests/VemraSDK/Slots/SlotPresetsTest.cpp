/*
 * Checks the slot machine's data tables against the names of its result types, and the chips drawn
 * for each roulette type. The first test needs the runtime fixture because it looks up images and
 * currency icons. The second calls SlotHelper alone and compares sets of chips.
 */
#include "Support/RuntimeTest.h"
#include "VemraSDK/Slots/SlotHelper.h"
#include "VemraSDK/Slots/SlotMachineData.h"

#include <set>

namespace Fablekit {
namespace {

using enum SlotChipType;
using SlotPresetsTest = RuntimeTest;

TEST_F(SlotPresetsTest, EveryResultTypeShowsTheChipsOfItsNameAndHasItsArt) {
    const SlotMachineData data;
    ASSERT_EQ(NameTable(SlotRouletteResultType{}).size(), 62u);
    for (const auto& [type, name] : NameTable(SlotRouletteResultType{})) {
        SCOPED_TRACE(name);
        const SlotAnimationPreset* preset = data.GetAnimation(type);
        ASSERT_TRUE(preset);
        const std::array chips{preset->ResultData.LeftChip, preset->ResultData.CentreChip,
                               preset->ResultData.RightChip};
        // The digit after the chip's name is the number expected among the three chips: a name
        // holding SmallMoney_X2 needs Money twice. A name without the chip needs none of it.
        for (const auto& [chip, chipName] : {std::pair(Money, "SmallMoney_X"), std::pair(BigMoney, "BigMoney_X")}) {
            const size_t at = name.find(chipName);
            EXPECT_EQ(std::ranges::count(chips, chip), at == name.npos ? 0 : name[at + strlen(chipName)] - '0');
        }
        for (const SlotChipType chip : chips)
            EXPECT_EQ(static_cast<bool>(data.GetChipImage(chip)), chip != None);
        EXPECT_EQ(static_cast<bool>(data.GetChipCurrency(preset->RewardCurrency).Icon), !name.ends_with("None"));
    }
}

TEST(SlotHelperTest, DrawsFromTheChipsOfTheMachine) {
    const auto drawn = [](int rouletteType, int count) {
        const auto chips = SlotHelper::GetRandomUniqueChips(rouletteType, count);
        // The set drops repeats, so its size shows whether the draws were unique: ten hard draws
        // must leave ten members.
        return std::set(chips.begin(), chips.end());
    };
    for (const int soft : {0, 1, 3})
        EXPECT_EQ(drawn(soft, 6), std::set({Money, BigMoney, Energy, Box, Jackpot, None}));
    for (const int hard : {2, 4}) {
        EXPECT_EQ(drawn(hard, 10).size(), 10u);
        EXPECT_FALSE(drawn(hard, 10).contains(None));
    }
    // A type outside 0 to 4 yields None, even when several chips are asked for.
    EXPECT_EQ(drawn(5, 3), std::set({None}));
}

} // namespace

} // namespace Fablekit
