#pragma once

#include "VemraSDK/BooksBundlesSystem/BundleTypes.h"
#include "VemraSDK/States/BootWindows.h"
#include "VemraSDK/States/GameState.h"

namespace Fablekit {

struct GameConfig;

/// The last boot state: downloads the text tables while the main scene's start-up chain runs beside it.
class LoadLocalizationState : public PayloadedGameState<std::shared_ptr<const GameConfig>> {
public:
    LoadLocalizationState(GameStateMachine& stateMachine, BootWindows windows)
        : PayloadedGameState(stateMachine), _windows(std::move(windows)) {}

    void Enter(std::shared_ptr<const GameConfig> gameConfig) override;
    void Exit() override {}

private:
    void OnBundlesLoaded();
    void OnBundlesLoadingFailed(BundlesError error);

    BootWindows _windows;
    std::shared_ptr<const GameConfig> _gameConfig;
    /// A retry may come after the chain has ended, when nobody else would hide the preloader again.
    bool _ownsPreloader = false;
};

} // namespace Fablekit
