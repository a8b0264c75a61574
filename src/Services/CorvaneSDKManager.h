#pragma once

#include "Services/CorvaneSDKWrapper.h"
#include "VemraSDK/Generic/Singletons.h"

namespace Fablekit {

/// Starts the cloud suite and exchanges its remote configuration with the game server.
/// Both callbacks run whatever the outcome.
class CorvaneSDKManager : public GenericMBSingletone<CorvaneSDKManager> {
public:
    void Initialize(Action onEnd);
    void UpdateUserInfo(bool isNewUser, Action callback);
    static std::string InstallationId();

private:
    void Exchange(const Action& callback);
};

} // namespace Fablekit
