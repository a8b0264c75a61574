#pragma once

#include "VemraSDK/BooksBundlesSystem/BundleTypes.h"
#include "VemraSDK/States/BootWindows.h"
#include "VemraSDK/States/GameState.h"

namespace Fablekit {

class Container;

/// Downloads the bundle list and the game configuration, and binds the configuration for the main scene.
class LoadConfigState : public GameState {
public:
    LoadConfigState(GameStateMachine& stateMachine, BootWindows windows, Container& container)
        : GameState(stateMachine), _windows(std::move(windows)), _container(container) {}

    void Enter() override;
    void Exit() override {}

private:
    void OnBundlesLoaded();
    void OnBundlesLoadingFailed(std::optional<BundlesError> error = std::nullopt);

    BootWindows _windows;
    Container& _container;
};

} // namespace Fablekit
