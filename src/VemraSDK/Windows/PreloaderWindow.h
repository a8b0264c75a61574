#pragma once

#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

/// The title picture that covers the app while it starts or reloads.
class PreloaderWindow : public BaseWindow {};

} // namespace Fablekit
