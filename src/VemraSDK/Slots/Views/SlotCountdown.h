#pragma once

#include "Core/Helpers/DateTimeHelper.h"

namespace Fablekit {

/// The text of the slot machine's countdowns.
inline std::string SlotCountdownText(TimeSpan left) {
    return left > TimeSpan() ? DateTimeHelper::ToStringHH_MM_SS(left) : "00:00:00";
}

} // namespace Fablekit
