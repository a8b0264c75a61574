/*
 * Checks for the user's id once a second without a time limit, then starts loading the main scene
 * and enters `LoadLocalizationState` with the stored configuration.
 */
#include "VemraSDK/States/LoadMainSceneState.h"

#include "Core/Helpers/DeviceHandler.h"
#include "VemraSDK/States/GameStateMachine.h"
#include "VemraSDK/States/LoadLocalizationState.h"

namespace Fablekit {
namespace {

constexpr const char* MAIN_SCENE_NAME = "Main";
constexpr double PollInterval = 1;

} // namespace

Routine LoadMainSceneState::WaitForZorvikId() {
    while (!DeviceHandler::GetId())
        co_await Seconds(PollInterval);
    _sceneLoader->Load(MAIN_SCENE_NAME);
    _stateMachine.Enter<LoadLocalizationState>(_stateMachine.StateMachineData.gameConfig);
}

} // namespace Fablekit
