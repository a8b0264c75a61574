#pragma once

#include "VemraSDK/Generic/Singletons.h"

namespace Fablekit {

/// Plays the moves that the server has decided, credits their rewards and uploads them in batches.
class SlotMachineController : public GenericMBSingletone<SlotMachineController> {
public:
    /// Uploads the played moves.
    void SendResult(Action onEnd = {});
};

} // namespace Fablekit
