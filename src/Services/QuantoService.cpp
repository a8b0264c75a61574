/*
 * Hands the analytics service its settings, the user id and its credentials; `Configure` has to
 * come before `Initialize`, which reads the static fields that it fills.
 */
#include "Services/QuantoService.h"

#include "Core/Helpers/DeviceHandler.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/Strings.h"
#include "Platform/Outside/OutsideServices.h"

#include <algorithm>

namespace Fablekit {

void QuantoService::Configure(bool isLogEnabled, std::vector<Credential> credentials) {
    IsLogEnabled = isLogEnabled;
    Credentials = std::move(credentials);
}

void QuantoService::Initialize() {
    VemraLogger::Log("[Fablekit] QuantoService initialize");
    Outside::IAnalytics& service = Outside::Analytics();
    if (IsLogEnabled)
        service.SetLogEnabled(true);
    service.SetTrackingAvailable(true);
    service.SetUserId(Strings::From(DeviceHandler::GetId()));
    const auto android = std::ranges::find(Credentials, RuntimePlatform::Android, &Credential::Platform);
    // Without an Android entry, as when `Configure` has not run, the service gets the settings
    // above but is not initialized.
    if (android != Credentials.end())
        service.Initialize(android->Key, android->Secret);
}

} // namespace Fablekit
