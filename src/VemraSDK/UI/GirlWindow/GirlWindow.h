#pragma once

#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

/// Shows one girl and lets the reader raise her relationship level.
class GirlWindow : public BaseWindow {};

} // namespace Fablekit
