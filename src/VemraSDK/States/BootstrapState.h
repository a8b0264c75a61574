#pragma once

#include "VemraSDK/States/GameState.h"

namespace Fablekit {

struct SDKConfiguration;

/// Sets up the built-in interface texts and the authorisation manager.
class BootstrapState : public GameState {
public:
    BootstrapState(GameStateMachine& stateMachine, const SDKConfiguration& sdkConfiguration)
        : GameState(stateMachine), _sdkConfiguration(sdkConfiguration) {}

    void Enter() override;
    void Exit() override {}

private:
    const SDKConfiguration& _sdkConfiguration;
};

} // namespace Fablekit
