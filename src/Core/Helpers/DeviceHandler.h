#pragma once

#include <optional>
#include <string>

namespace Fablekit {

class DeviceHandler {
public:
    /// The id by which the servers know the player. Absent until the distribution platform reports its user.
    static std::optional<std::string> GetId();
};

} // namespace Fablekit
