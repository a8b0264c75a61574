/*
 * Maps each result type to its currency, reaction and chips through one table of 18 kinds that the
 * four families share. `Of` finds the family a type belongs to and uses its distance from the
 * family's first value as the index, so the table's order must follow the enum's.
 */
#include "VemraSDK/Slots/SlotResultKind.h"

namespace Fablekit {
namespace {

using enum CurrencyType;
using enum SlotChipType;
using Reaction = SlotReaction;
using Type = SlotRouletteResultType;

/// In the order in which a hard family lists them; the other families end with the jackpot.
constexpr auto Kinds = std::to_array<SlotResultKind>({
    {none, Reaction::Plain, {}},
    {money, Reaction::Plain, {Money}},
    {money, Reaction::SmallMoney, {Money, Money}},
    {money, Reaction::BigMoney, {Money, Money, Money}},
    {money, Reaction::Plain, {BigMoney}},
    {money, Reaction::SmallMoney, {BigMoney, BigMoney}},
    {money, Reaction::BigMoney, {BigMoney, BigMoney, BigMoney}},
    {money, Reaction::SmallMoney, {BigMoney, BigMoney, Money}},
    {money, Reaction::SmallMoney, {Money, Money, BigMoney}},
    {money, Reaction::SmallMoney, {Money, None, BigMoney}},
    {energy, Reaction::EnergyGain, {Energy, Energy, Energy}},
    {box, Reaction::BoxBonus, {Box, Box, Box}},
    {jackpot, Reaction::JackpotGain, {Jackpot, Jackpot, Jackpot}},
    {crystals, Reaction::Coins, {Crystals, Crystals, Crystals}},
    {crystals, Reaction::Coins, {BigCrystals, BigCrystals, BigCrystals}},
    {vip, Reaction::VipStop, {Vip, Vip, Vip}},
    {keys, Reaction::Plain, {Keys, Keys, Keys}},
    {keys, Reaction::Plain, {BigKeys, BigKeys, BigKeys}},
});

} // namespace

// Relies on `None` being the lowest value and `Ads_Hard_BigKeys` the highest; a value added after
// it would count as unknown.
bool SlotResultKind::IsKnown(Type type) { return type >= Type::None && type <= Type::Ads_Hard_BigKeys; }

const SlotResultKind& SlotResultKind::Of(Type type) {
    // Families are tried from the highest start down, so the first one that fits is the right one.
    // `Hard_Energy` is 23 and `Hard_None` 13, which gives index 10, the energy row.
    if (IsKnown(type))
        for (const Type family : {Type::Ads_Hard_None, Type::Ads_None, Type::Hard_None, Type::None})
            if (type >= family)
                return Kinds.at(static_cast<size_t>(type) - static_cast<size_t>(family));
    return Kinds.front();
}

} // namespace Fablekit
