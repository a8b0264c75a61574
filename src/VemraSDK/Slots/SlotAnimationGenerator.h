#pragma once

#include "VemraSDK/Slots/SlotMachineData.h"

namespace Fablekit {

/// Makes up what a preset leaves open about the way the reels stop.
class SlotAnimationGenerator {
public:
    /// Throws without a preset.
    SlotAnimationEndData GenerateAnimation(const SlotAnimationPreset* preset) const;
};

} // namespace Fablekit
