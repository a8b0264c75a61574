/*
 * Completes a copy of the preset's result, so the preset keeps its gaps for the next spin. Reels
 * are filled from left to right, and then a missing end type is drawn at random.
 */
#include "VemraSDK/Slots/SlotAnimationGenerator.h"

#include "Platform/Base/Errors.h"
#include "Platform/Base/Random.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Slots/SlotHelper.h"

namespace Fablekit {
namespace {

constexpr std::array EndTypes{SlotAnimationEndType::Normal, SlotAnimationEndType::Miss,
                              SlotAnimationEndType::CloseToMiss};

// Keeps a chip that the preset fixes. Otherwise it draws one that differs from the preset's
// exclusions and from the neighbour; the chip stays None if nothing is left to draw.
void FillChip(SlotChipType& chip, std::vector<SlotChipType> excluded, SlotChipType neighbour) {
    if (chip != SlotChipType::None)
        return;
    excluded.push_back(neighbour);
    chip = SlotHelper::GetRandomChip(PlayerManager::Instance()->Player()->RouletteType, excluded);
}

} // namespace

SlotAnimationEndData SlotAnimationGenerator::GenerateAnimation(const SlotAnimationPreset* preset) const {
    if (!preset)
        throw NullReferenceError("Пресета анимации не существует");
    SlotAnimationEndData data = preset->ResultData;
    FillChip(data.LeftChip, preset->ExcludedLeftChip, SlotChipType::None);
    // Needs the left chip settled first, as the right one needs the centre. Left and right may
    // still match.
    FillChip(data.CentreChip, preset->ExcludedCentreChip, data.LeftChip);
    FillChip(data.RightChip, preset->ExcludedRightChip, data.CentreChip);
    if (data.AnimationEndType == SlotAnimationEndType::None)
        data.AnimationEndType = EndTypes[Random::Range(0, EndTypes.size())];
    return data;
}

} // namespace Fablekit
