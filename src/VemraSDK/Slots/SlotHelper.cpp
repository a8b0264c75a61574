/*
 * Translates the server's words into enums through fixed tables, draws random chips for a roulette
 * type, and builds the text of a result. Lookups that find nothing fall back to the enum's zero
 * value, and a draw with no candidates gives None.
 */
#include "VemraSDK/Slots/SlotHelper.h"

#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/Random.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Slots/SlotResultKind.h"

#include <algorithm>

namespace Fablekit {
namespace {

constexpr int LastRouletteType = 4;
// Chips with values from here on appear only on roulette types 2 and 4.
constexpr int FirstHardChip = 100;

constexpr auto ServerChipNames = std::to_array<EnumName<SlotChipType>>({
    {SlotChipType::Energy, "energy"},
    {SlotChipType::Box, "box"},
    {SlotChipType::Jackpot, "jackpot"},
    {SlotChipType::Crystals, "small_crystals"},
    {SlotChipType::BigCrystals, "big_crystals"},
    {SlotChipType::Vip, "vip"},
    {SlotChipType::Keys, "small_keys"},
    {SlotChipType::BigKeys, "big_keys"},
});

// Two spellings lead to crystals, so the table cannot be read backwards to a single name.
constexpr auto ServerRewardNames = std::to_array<EnumName<CurrencyType>>({
    {CurrencyType::money, "money"},
    {CurrencyType::jackpot, "jackpot"},
    {CurrencyType::energy, "energy"},
    {CurrencyType::crystals, "crystals"},
    {CurrencyType::crystals, "crystal"},
    {CurrencyType::box, "box"},
});

/// In the order of `CurrencyType`.
constexpr std::array ResultLineKeys{"",
                                    "slot_result_score_bucks",
                                    "slot_result_energy",
                                    "slot_result_jackpot",
                                    "slot_result_box",
                                    "slot_result_crystals",
                                    "slot_result_keys",
                                    "slot_result_vip"};

// Compares whole names, case included; the first matching row wins.
template <class Enum, size_t Size>
Enum ValueNamed(const std::array<EnumName<Enum>, Size>& table, std::string_view name) {
    const auto row = std::ranges::find(table, name, &EnumName<Enum>::name);
    return row == table.end() ? Enum{} : row->value;
}

// Types 2 and 4 take all chips but None, while type 3, for example, takes only those below 100. A
// type above 4 has no chips at all.
bool IsOnMachine(SlotChipType chip, int rouletteType) {
    const bool isHardMachine = rouletteType == 2 || rouletteType == 4;
    return chip != SlotChipType::None && rouletteType <= LastRouletteType &&
           (isHardMachine || static_cast<int>(chip) < FirstHardChip);
}

} // namespace

SlotChipType SlotHelper::GetChipByString(std::string_view chipName) { return ValueNamed(ServerChipNames, chipName); }

CurrencyType SlotHelper::GetRewardTypeByString(std::string_view reward) {
    return ValueNamed(ServerRewardNames, reward);
}

SlotChipType SlotHelper::GetRandomChip(int rouletteType, const std::vector<SlotChipType>& excludedChips) {
    std::vector<SlotChipType> chips;
    // The argument only selects the overload of NameTable. A new chip must be listed in that table
    // before it can be drawn.
    for (const auto& [chip, name] : NameTable(SlotChipType{}))
        if (IsOnMachine(chip, rouletteType) && std::ranges::count(excludedChips, chip) == 0)
            chips.push_back(chip);
    return chips.empty() ? SlotChipType::None : chips[Random::Range(0, static_cast<int>(chips.size()))];
}

std::vector<SlotChipType> SlotHelper::GetRandomUniqueChips(int rouletteType, int count) {
    std::vector<SlotChipType> chips;
    // The chips drawn so far are the exclusions for the next draw. When the machine runs out, None
    // fills the rest: 10 chips asked of a machine with 8 give 8 different ones and two None. The
    // loop therefore still ends.
    while (std::ssize(chips) < count)
        chips.push_back(GetRandomChip(rouletteType, chips));
    return chips;
}

std::string SlotHelper::GetLocaledRewardByResultType(SlotRouletteResultType resultType, int reward) {
    // Only logs; an unknown type goes on with whatever currency its kind gives.
    if (!SlotResultKind::IsKnown(resultType))
        VemraLogger::LogWarning(Format("Localed reward for {0} not exist", NameOf(resultType)));
    const CurrencyType currency = SlotResultKind::Of(resultType).Currency;
    if (currency == CurrencyType::none)
        return {};
    // The currency's number is the index, so a new currency needs its key at the same place. Past
    // the end, at() throws.
    const std::string line = UiText(ResultLineKeys.at(static_cast<size_t>(currency)));
    // The lines for a box and for vip are returned as they stand, without the amount.
    return currency == CurrencyType::box || currency == CurrencyType::vip ? line : Format(line, reward);
}

} // namespace Fablekit
