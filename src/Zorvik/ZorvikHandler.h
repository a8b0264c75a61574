#pragma once

#include "VemraSDK/Generic/Singletons.h"

#include <optional>

namespace Fablekit {

/// Starts the distribution platform's SDK and polls it until it reports the player who is logged in.
class ZorvikHandler : public GenericMBSingletone<ZorvikHandler> {
public:
    std::optional<std::string> UserID;

    void SetZorvikUser(const std::string& userId);

protected:
    void OnAwakeAction() override;

private:
    Routine WaitForZorvikId();
};

} // namespace Fablekit
