#pragma once

#include "VemraSDK/Generic/Singletons.h"

namespace Fablekit {

/// The developer's two requests to the game server. Neither shows anything when it fails.
class DevActionsManager : public SimpleSingletone<DevActionsManager> {
public:
    /// Deletes the player on the server, and quits.
    void ClearServerData();
    /// Credits test resources.
    void RequestResource();
};

} // namespace Fablekit
