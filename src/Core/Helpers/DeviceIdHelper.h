#pragma once

#include <string>

namespace Fablekit {

/// The device's own id, read once a run, and its digest, which the game server knows as the instance id.
class DeviceIdHelper {
public:
    static std::string GetDeviceId();
    static std::string GetDeviceIdMd5();
    static std::string ComputeMd5Hash(const std::string& rawData);

private:
    static inline std::string clearDeviceId;
    static inline std::string md5DeviceId;
};

} // namespace Fablekit
