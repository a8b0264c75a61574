/*
 * Makes the player's id by putting "qv_" before the platform's user id. An absent and an empty
 * user id both give no id, never a bare prefix.
 */
#include "Core/Helpers/DeviceHandler.h"

#include "Zorvik/ZorvikHandler.h"

namespace Fablekit {

std::optional<std::string> DeviceHandler::GetId() {
    const std::string userId = ZorvikHandler::Instance()->UserID.value_or("");
    return userId.empty() ? std::nullopt : std::optional("qv_" + userId);
}

} // namespace Fablekit
