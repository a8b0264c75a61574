/*
 * Reads the device's id on first use and keeps it, with its MD5 digest, in static fields for later
 * calls.
 */
#include "Core/Helpers/DeviceIdHelper.h"

#include "Platform/Base/Crypto.h"
#include "Platform/Outside/OutsideServices.h"

namespace Fablekit {

std::string DeviceIdHelper::GetDeviceId() {
    // An empty string marks the id as not yet read, so an empty answer is asked for again next
    // time.
    if (clearDeviceId.empty()) {
        clearDeviceId = Outside::Device().DeviceId();
        md5DeviceId = ComputeMd5Hash(clearDeviceId);
    }
    return clearDeviceId;
}

std::string DeviceIdHelper::GetDeviceIdMd5() {
    // This call fills the digest when nobody has asked for the id before.
    GetDeviceId();
    return md5DeviceId;
}

std::string DeviceIdHelper::ComputeMd5Hash(const std::string& rawData) { return Crypto::Md5Hex(rawData); }

} // namespace Fablekit
