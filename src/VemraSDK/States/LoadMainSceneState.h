#pragma once

#include "VemraSDK/Initialization/SceneLoader.h"
#include "VemraSDK/States/GameState.h"

namespace Fablekit {

/// Waits for the distribution platform's user, however long that takes, and starts loading the main scene.
class LoadMainSceneState : public GameState {
public:
    LoadMainSceneState(GameStateMachine& stateMachine, std::shared_ptr<SceneLoader> sceneLoader,
                       std::shared_ptr<ICoroutineRunner> coroutineRunner)
        : GameState(stateMachine), _sceneLoader(std::move(sceneLoader)), _coroutineRunner(std::move(coroutineRunner)) {}

    void Enter() override { _coroutineRunner->StartCoroutine(WaitForZorvikId()); }
    void Exit() override {}

private:
    Routine WaitForZorvikId();

    std::shared_ptr<SceneLoader> _sceneLoader;
    std::shared_ptr<ICoroutineRunner> _coroutineRunner;
};

} // namespace Fablekit
