#pragma once

#include "VemraSDK/Slots/SlotTypes.h"

#include <vector>

namespace Fablekit {

/// The server's names of chips and currencies, random chips, and the text of a result.
class SlotHelper {
public:
    /// `None` for a name that the server does not use.
    static SlotChipType GetChipByString(std::string_view chipName);
    /// `none` for a name that the server does not use.
    static CurrencyType GetRewardTypeByString(std::string_view reward);

    /// `None` for an unknown roulette type, and when every chip is excluded.
    static SlotChipType GetRandomChip(int rouletteType, const std::vector<SlotChipType>& excludedChips);
    static std::vector<SlotChipType> GetRandomUniqueChips(int rouletteType, int count);

    /// The line under the reels.
    static std::string GetLocaledRewardByResultType(SlotRouletteResultType resultType, int reward);
};

} // namespace Fablekit
