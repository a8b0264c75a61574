/*
 * Creates and initialises the interface texts and then the authorisation manager, and enters
 * `LoadConfigState` last, so that the later states find both instances in place.
 */
#include "VemraSDK/States/BootstrapState.h"

#include "VemraSDK/Authorization/AuthorizationManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/States/GameStateMachine.h"
#include "VemraSDK/States/LoadConfigState.h"

namespace Fablekit {

void BootstrapState::Enter() {
    LibraryUILocalization::CreateInstance();
    LibraryUILocalization::Instance()->Initialize();
    AuthorizationManager::CreateInstance();
    AuthorizationManager::Instance()->Initialize(_sdkConfiguration);
    _stateMachine.Enter<LoadConfigState>();
}

} // namespace Fablekit
