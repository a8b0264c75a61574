#pragma once

#include "Support/Phone.h"

namespace Fablekit {

/// Taps, holds, drags, types and leaves at random, on a connection whose speed comes and goes. Throws when the app
/// offers no control, or none that leads on.
void ReadAtRandom(Sitting& app, int steps);

} // namespace Fablekit
