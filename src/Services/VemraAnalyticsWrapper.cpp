/*
 * Switches the device's built-in analytics off and its performance reports on or off, logging an
 * exception from the latter instead of passing it on.
 */
#include "Services/VemraAnalyticsWrapper.h"

#include "Core/Tools/VemraLogger.h"
#include "Platform/Outside/OutsideServices.h"

namespace Fablekit {
namespace {

// False means that the switch threw, so that a caller can keep from logging a success.
bool TrySetPerformanceReporting(bool enabled) {
    try {
        Outside::Device().SetPerformanceReportingEnabled(enabled);
        return true;
    } catch (const std::exception& error) {
        VemraLogger::LogError("", error);
        return false;
    }
}

} // namespace

void VemraAnalyticsWrapper::DisableVemraAnalytics() {
    VemraLogger::Log("[Fablekit] start DisableVemraAnalytics");
    Outside::Device().SetBuiltInAnalyticsEnabled(false);
    // The result can be dropped, as a failure is logged by now.
    TrySetPerformanceReporting(false);
    VemraLogger::Log("[Fablekit] VemraAnalytics was disabled");
}

void VemraAnalyticsWrapper::EnabledPerformanceReporting() {
    if (TrySetPerformanceReporting(true))
        VemraLogger::Log("[Fablekit] PerformanceReporting was enabled");
}

} // namespace Fablekit
