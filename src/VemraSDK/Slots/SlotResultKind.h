#pragma once

#include "VemraSDK/Slots/SlotTypes.h"

namespace Fablekit {

/// How the slot window celebrates a result.
enum class SlotReaction { Plain, SmallMoney, BigMoney, Coins, EnergyGain, BoxBonus, JackpotGain, VipStop };

/// What the four families of a result type have in common.
struct SlotResultKind {
    CurrencyType Currency{};
    SlotReaction Reaction{};
    /// The chips that stand for the result; `None` where any chip that means nothing will do.
    std::array<SlotChipType, 3> Chips{};

    static bool IsKnown(SlotRouletteResultType type);
    /// An unknown type is of the kind that yields nothing.
    static const SlotResultKind& Of(SlotRouletteResultType type);
};

} // namespace Fablekit
