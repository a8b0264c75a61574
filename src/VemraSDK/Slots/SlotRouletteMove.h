#pragma once

#include "VemraSDK/Slots/SlotTypes.h"

#include <vector>

namespace Fablekit {

/// One move of the slot machine. The server decides its type and rewards; the rest is filled in as it is played.
struct SlotRouletteMove {
    SlotRouletteResultType MoveType{};
    SlotAnimationEndData SlotChipsData;
    /// One value, or one for each box of a box bonus.
    std::vector<int> Rewards;
    int Multiplier = 0;
    int QuestChips = 0;
};

} // namespace Fablekit
