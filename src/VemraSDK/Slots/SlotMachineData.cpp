/*
 * Builds the slot machine's lookup tables once, in the constructor, and answers queries by linear
 * search. Chip pictures and presets come from the name tables of their enums, so a new enum value
 * needs a name there to get either. Currency icons and colours come from `CurrencyLooks`, which
 * also links a currency to the chip that pictures it.
 */
#include "VemraSDK/Slots/SlotMachineData.h"

#include "VemraSDK/Slots/SlotResultKind.h"

#include <algorithm>

namespace Fablekit {
namespace {

struct CurrencyLook {
    CurrencyType type;
    const char* icon;
    /// Dark enough to be read on a cream card.
    const char* color;
    SlotChipType chip;
};

constexpr auto CurrencyLooks = std::to_array<CurrencyLook>({
    {CurrencyType::money, "icons/money", "#a66a1c", SlotChipType::BigMoney},
    {CurrencyType::energy, "icons/energy", "#d05f14", SlotChipType::Energy},
    {CurrencyType::jackpot, "slots/chips/jackpot", "#c43d6c", SlotChipType::Jackpot},
    {CurrencyType::box, "slots/chips/box", "#7a45b0", SlotChipType::Box},
    {CurrencyType::crystals, "icons/crystal", "#1d6fb8", SlotChipType::BigCrystals},
    {CurrencyType::keys, "icons/key", "#8a5a1c", SlotChipType::BigKeys},
    {CurrencyType::vip, "slots/chips/vip", "#553070", SlotChipType::None},
});

SlotAnimationPreset MakePreset(SlotRouletteResultType type) {
    const SlotResultKind& kind = SlotResultKind::Of(type);
    const auto [left, centre, right] = kind.Chips;
    // A jackpot gets the `CloseToMiss` ending; every other result leaves the ending at `None`.
    const auto end =
        kind.Currency == CurrencyType::jackpot ? SlotAnimationEndType::CloseToMiss : SlotAnimationEndType::None;
    // Even one money chip pays, so none may turn up by chance.
    const std::vector paying{SlotChipType::Money, SlotChipType::BigMoney};
    // The exclusions matter for reels left at `None`. `SmallMoney_X1` fixes only the left chip as
    // `Money`; another money chip drawn beside it would look like a different win.
    return {type, kind.Currency, {end, left, centre, right}, paying, paying, paying};
}

// Returns the first match, or null when there is none. The pointer leads into `rows`, so it is
// good only while that container lives and stays unchanged.
template <class Rows, class Key, class Projection> auto* FindRow(const Rows& rows, Key key, Projection projection) {
    const auto row = std::ranges::find(rows, key, projection);
    return row == rows.end() ? nullptr : &*row;
}

} // namespace

SlotMachineData::SlotMachineData() {
    // The file name is the enum's name in lower case: `BigMoney` loads "slots/chips/bigmoney".
    // Renaming an entry in the name table therefore changes the picture it looks for.
    for (const auto& [chip, name] : NameTable(SlotChipType{}))
        _chipImages.push_back({chip, BuiltInResources::Load<Sprite>("slots/chips/" + Strings::ToLower(name))});
    for (const auto& row : NameTable(SlotRouletteResultType{}))
        _slotAnimationPresets.push_back(MakePreset(row.value));
    // `value()` throws if a colour in the table cannot be parsed.
    for (const CurrencyLook& look : CurrencyLooks)
        _currencyDatas.push_back(
            {look.type, BuiltInResources::Load<Sprite>(look.icon), Color::ParseHtml(look.color).value()});
}

Sprite SlotMachineData::GetChipImage(SlotChipType chipType) const {
    const auto* chip = FindRow(_chipImages, chipType, &SlotChipData::Type);
    return chip ? chip->Picture : Sprite();
}

Sprite SlotMachineData::GetChipImageByCurrencyType(CurrencyType currencyType) const {
    const auto* look = FindRow(CurrencyLooks, currencyType, &CurrencyLook::type);
    // A currency without a row, such as `none`, falls back to the picture of the `None` chip.
    return GetChipImage(look ? look->chip : SlotChipType::None);
}

const SlotAnimationPreset* SlotMachineData::GetAnimation(SlotRouletteResultType resultType) const {
    return FindRow(_slotAnimationPresets, resultType, &SlotAnimationPreset::AnimationType);
}

SlotCurrencyData SlotMachineData::GetChipCurrency(CurrencyType currencyType) const {
    const auto* currency = FindRow(_currencyDatas, currencyType, &SlotCurrencyData::Type);
    return currency ? *currency : SlotCurrencyData();
}

} // namespace Fablekit
