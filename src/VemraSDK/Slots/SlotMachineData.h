#pragma once

#include "Platform/Assets/Assets.h"
#include "VemraSDK/Slots/SlotTypes.h"

namespace Fablekit {

struct SlotChipData {
    SlotChipType Type{};
    Sprite Picture;
};

struct SlotCurrencyData {
    CurrencyType Type{};
    Sprite Icon;
    Fablekit::Color Color;
};

/// How the reels show one result type.
struct SlotAnimationPreset {
    SlotRouletteResultType AnimationType{};
    CurrencyType RewardCurrency{};
    /// What is left at `None` is drawn at random.
    SlotAnimationEndData ResultData;
    std::vector<SlotChipType> ExcludedLeftChip;
    std::vector<SlotChipType> ExcludedCentreChip;
    std::vector<SlotChipType> ExcludedRightChip;
};

/// The slot machine's pictures and colours, and a preset for every result type. What it lacks comes back empty.
class SlotMachineData {
public:
    SlotMachineData();

    Sprite GetChipImage(SlotChipType chipType) const;
    Sprite GetChipImageByCurrencyType(CurrencyType currencyType) const;
    const SlotAnimationPreset* GetAnimation(SlotRouletteResultType resultType) const;
    SlotCurrencyData GetChipCurrency(CurrencyType currencyType) const;

private:
    std::vector<SlotChipData> _chipImages;
    std::vector<SlotAnimationPreset> _slotAnimationPresets;
    std::vector<SlotCurrencyData> _currencyDatas;
};

} // namespace Fablekit
