/*
 * Defines the enums and small structs that the slot code shares, with a name table for those that
 * need text. The `NameTable` overloads are chosen by the type of their argument, whose value is
 * ignored, so generic code can ask for the table of any listed enum. The order of the values
 * carries meaning: result types are turned into table indexes by subtraction, and reel positions
 * index an array.
 */
#pragma once

// The slot machine's vocabularies. The numbers of the result types are the server's.

#include "Platform/Base/EnumNames.h"

namespace Fablekit {

// `box` and `jackpot` are kinds of reward more than balances: a box is credited as money, and a
// jackpot move as jackpot pieces.
enum class CurrencyType { none, money, energy, jackpot, box, crystals, keys, vip };

constexpr auto NameTable(CurrencyType) {
    using enum CurrencyType;
    // Has a row for every value of the enum; a new currency needs one here as well.
    return std::to_array<EnumName<CurrencyType>>({
        {none, "none"},
        {money, "money"},
        {energy, "energy"},
        {jackpot, "jackpot"},
        {box, "box"},
        {crystals, "crystals"},
        {keys, "keys"},
        {vip, "vip"},
    });
}

/// A picture on a reel. Those from 100 on appear only on the hard machines.
enum class SlotChipType {
    // Zero, so a chip that is not set reads as `None`. In a result's chips that means a reel left
    // open, and as a quest's target it means that no chip counts.
    None,
    Money,
    BigMoney,
    Energy,
    Box,
    Jackpot,
    // Numbering jumps from 5 to 106 here and then runs on, so `BigKeys` is 110. The values have
    // gaps and cannot serve as array indexes.
    Crystals = 106,
    BigCrystals,
    Vip,
    Keys,
    BigKeys,
};

constexpr auto NameTable(SlotChipType) {
    using enum SlotChipType;
    // These names also become the file names of the chip pictures, in lower case.
    return std::to_array<EnumName<SlotChipType>>({
        {None, "None"},
        {Money, "Money"},
        {BigMoney, "BigMoney"},
        {Energy, "Energy"},
        {Box, "Box"},
        {Jackpot, "Jackpot"},
        {Crystals, "Crystals"},
        {BigCrystals, "BigCrystals"},
        {Vip, "Vip"},
        {Keys, "Keys"},
        {BigKeys, "BigKeys"},
    });
}

/// What a move yields: the same base kinds in four families, one for each roulette type.
enum class SlotRouletteResultType {
    // The families start at 0, 13, 31 and 44. The plain and the ads family have 13 values each,
    // and the two hard ones have 18, because they add crystals, VIP and keys at the end. A value
    // inserted in one family shifts all that follow, and must be matched in the others and in the
    // table of kinds.
    None,
    SmallMoney_X1,
    SmallMoney_X2,
    SmallMoney_X3,
    BigMoney_X1,
    BigMoney_X2,
    BigMoney_X3,
    // The suffixes count chips: this one shows one small and two big money chips.
    SmallMoney_X1_BigMoney_X2,
    SmallMoney_X2_BigMoney_X1,
    // Only two chips are fixed, the left and the right; the centre reel is left open.
    SmallMoney_X1_BigMoney_X1,
    Energy,
    Box,
    Jackpot,
    // Repeats the 13 base kinds in the same order, so that equal distances from a family's start
    // mean the same kind: `Energy` is 10 and `Hard_Energy` 23, both 10 from their start.
    Hard_None,
    Hard_SmallMoney_X1,
    Hard_SmallMoney_X2,
    Hard_SmallMoney_X3,
    Hard_BigMoney_X1,
    Hard_BigMoney_X2,
    Hard_BigMoney_X3,
    Hard_SmallMoney_X1_BigMoney_X2,
    Hard_SmallMoney_X2_BigMoney_X1,
    Hard_SmallMoney_X1_BigMoney_X1,
    Hard_Energy,
    Hard_Box,
    Hard_Jackpot,
    // From here on the kinds exist only in the hard families. They come after the jackpot so that
    // the shorter families can use the same table without gaps.
    Hard_SmallCrystals,
    Hard_BigCrystals,
    Hard_Vip,
    Hard_SmallKeys,
    Hard_BigKeys,
    Ads_None,
    Ads_SmallMoney_X1,
    Ads_SmallMoney_X2,
    Ads_SmallMoney_X3,
    Ads_BigMoney_X1,
    Ads_BigMoney_X2,
    Ads_BigMoney_X3,
    Ads_SmallMoney_X1_BigMoney_X2,
    Ads_SmallMoney_X2_BigMoney_X1,
    Ads_SmallMoney_X1_BigMoney_X1,
    Ads_Energy,
    Ads_Box,
    Ads_Jackpot,
    // The last family, from 44 to 61. Its final value is also the upper limit for a known type.
    Ads_Hard_None,
    Ads_Hard_SmallMoney_X1,
    Ads_Hard_SmallMoney_X2,
    Ads_Hard_SmallMoney_X3,
    Ads_Hard_BigMoney_X1,
    Ads_Hard_BigMoney_X2,
    Ads_Hard_BigMoney_X3,
    Ads_Hard_SmallMoney_X1_BigMoney_X2,
    Ads_Hard_SmallMoney_X2_BigMoney_X1,
    Ads_Hard_SmallMoney_X1_BigMoney_X1,
    Ads_Hard_Energy,
    Ads_Hard_Box,
    Ads_Hard_Jackpot,
    Ads_Hard_SmallCrystals,
    Ads_Hard_BigCrystals,
    Ads_Hard_Vip,
    Ads_Hard_SmallKeys,
    Ads_Hard_BigKeys,
};

constexpr auto NameTable(SlotRouletteResultType) {
    using enum SlotRouletteResultType;
    // `SlotMachineData` makes one animation preset for each row. A value missing here would still
    // pass as known, but `GetAnimation` would return null for it.
    return std::to_array<EnumName<SlotRouletteResultType>>({
        {None, "None"},
        {SmallMoney_X1, "SmallMoney_X1"},
        {SmallMoney_X2, "SmallMoney_X2"},
        {SmallMoney_X3, "SmallMoney_X3"},
        {BigMoney_X1, "BigMoney_X1"},
        {BigMoney_X2, "BigMoney_X2"},
        {BigMoney_X3, "BigMoney_X3"},
        {SmallMoney_X1_BigMoney_X2, "SmallMoney_X1_BigMoney_X2"},
        {SmallMoney_X2_BigMoney_X1, "SmallMoney_X2_BigMoney_X1"},
        {SmallMoney_X1_BigMoney_X1, "SmallMoney_X1_BigMoney_X1"},
        {Energy, "Energy"},
        {Box, "Box"},
        {Jackpot, "Jackpot"},
        {Hard_None, "Hard_None"},
        {Hard_SmallMoney_X1, "Hard_SmallMoney_X1"},
        {Hard_SmallMoney_X2, "Hard_SmallMoney_X2"},
        {Hard_SmallMoney_X3, "Hard_SmallMoney_X3"},
        {Hard_BigMoney_X1, "Hard_BigMoney_X1"},
        {Hard_BigMoney_X2, "Hard_BigMoney_X2"},
        {Hard_BigMoney_X3, "Hard_BigMoney_X3"},
        {Hard_SmallMoney_X1_BigMoney_X2, "Hard_SmallMoney_X1_BigMoney_X2"},
        {Hard_SmallMoney_X2_BigMoney_X1, "Hard_SmallMoney_X2_BigMoney_X1"},
        {Hard_SmallMoney_X1_BigMoney_X1, "Hard_SmallMoney_X1_BigMoney_X1"},
        {Hard_Energy, "Hard_Energy"},
        {Hard_Box, "Hard_Box"},
        {Hard_Jackpot, "Hard_Jackpot"},
        {Hard_SmallCrystals, "Hard_SmallCrystals"},
        {Hard_BigCrystals, "Hard_BigCrystals"},
        {Hard_Vip, "Hard_Vip"},
        {Hard_SmallKeys, "Hard_SmallKeys"},
        {Hard_BigKeys, "Hard_BigKeys"},
        {Ads_None, "Ads_None"},
        {Ads_SmallMoney_X1, "Ads_SmallMoney_X1"},
        {Ads_SmallMoney_X2, "Ads_SmallMoney_X2"},
        {Ads_SmallMoney_X3, "Ads_SmallMoney_X3"},
        {Ads_BigMoney_X1, "Ads_BigMoney_X1"},
        {Ads_BigMoney_X2, "Ads_BigMoney_X2"},
        {Ads_BigMoney_X3, "Ads_BigMoney_X3"},
        {Ads_SmallMoney_X1_BigMoney_X2, "Ads_SmallMoney_X1_BigMoney_X2"},
        {Ads_SmallMoney_X2_BigMoney_X1, "Ads_SmallMoney_X2_BigMoney_X1"},
        {Ads_SmallMoney_X1_BigMoney_X1, "Ads_SmallMoney_X1_BigMoney_X1"},
        {Ads_Energy, "Ads_Energy"},
        {Ads_Box, "Ads_Box"},
        {Ads_Jackpot, "Ads_Jackpot"},
        {Ads_Hard_None, "Ads_Hard_None"},
        {Ads_Hard_SmallMoney_X1, "Ads_Hard_SmallMoney_X1"},
        {Ads_Hard_SmallMoney_X2, "Ads_Hard_SmallMoney_X2"},
        {Ads_Hard_SmallMoney_X3, "Ads_Hard_SmallMoney_X3"},
        {Ads_Hard_BigMoney_X1, "Ads_Hard_BigMoney_X1"},
        {Ads_Hard_BigMoney_X2, "Ads_Hard_BigMoney_X2"},
        {Ads_Hard_BigMoney_X3, "Ads_Hard_BigMoney_X3"},
        {Ads_Hard_SmallMoney_X1_BigMoney_X2, "Ads_Hard_SmallMoney_X1_BigMoney_X2"},
        {Ads_Hard_SmallMoney_X2_BigMoney_X1, "Ads_Hard_SmallMoney_X2_BigMoney_X1"},
        {Ads_Hard_SmallMoney_X1_BigMoney_X1, "Ads_Hard_SmallMoney_X1_BigMoney_X1"},
        {Ads_Hard_Energy, "Ads_Hard_Energy"},
        {Ads_Hard_Box, "Ads_Hard_Box"},
        {Ads_Hard_Jackpot, "Ads_Hard_Jackpot"},
        {Ads_Hard_SmallCrystals, "Ads_Hard_SmallCrystals"},
        {Ads_Hard_BigCrystals, "Ads_Hard_BigCrystals"},
        {Ads_Hard_Vip, "Ads_Hard_Vip"},
        {Ads_Hard_SmallKeys, "Ads_Hard_SmallKeys"},
        {Ads_Hard_BigKeys, "Ads_Hard_BigKeys"},
    });
}

/// How a reel comes to rest.
enum class SlotAnimationEndType { None, Normal, Miss, CloseToMiss };
// The phases of a reel's spin, named below for lookup by text.
enum class SlotAnimationState { Idle, Start, Spin, Prepare, LastSpin };
constexpr auto NameTable(SlotAnimationState) {
    using enum SlotAnimationState;
    return std::to_array<EnumName<SlotAnimationState>>(
        {{Idle, "Idle"}, {Start, "Start"}, {Spin, "Spin"}, {Prepare, "Prepare"}, {LastSpin, "LastSpin"}});
}
/// A row of a reel. `Control` carries the chip on which the reel stops.
enum class SlotChipPosition { Top, Control, Middle, Bottom };
// The numeric order, 0 to 2, is the index that `ChipAt` uses, so it must stay left, centre, right.
enum class SlotChipHorizontalPosition { Left, Centre, Right };

/// What the three reels stop on, and how the last one does.
struct SlotAnimationEndData {
    // The member order matters: presets fill this struct by position, with the ending first and
    // then the chips from left to right.
    SlotAnimationEndType AnimationEndType{};
    SlotChipType LeftChip{};
    SlotChipType CentreChip{};
    SlotChipType RightChip{};

    // Lets callers loop over the reels without naming each member. `at` throws for a value outside
    // the three positions.
    SlotChipType ChipAt(SlotChipHorizontalPosition reel) const {
        return std::array{LeftChip, CentreChip, RightChip}.at(static_cast<size_t>(reel));
    }
};

/// A row of the table of combinations.
struct RouletteResultInfo {
    // Pairs a result type with its reward as text, not as a number.
    SlotRouletteResultType ResultType{};
    std::string Reward;
};

} // namespace Fablekit
