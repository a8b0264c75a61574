#pragma once

#include "VemraSDK/Network/GameServerStatus.h"

namespace Fablekit {

/// Tells the reader about maintenance, a ban, an account in use elsewhere or a network error, in a message whose
/// button runs the login again. Any other status has no window.
void ShowServerErrorWindow(GameServerStatus serverStatus);
bool HasServerErrorWindow(GameServerStatus serverStatus);

} // namespace Fablekit
