#pragma once

namespace Fablekit {

/// Switches the runtime's own statistics and performance reports.
class VemraAnalyticsWrapper {
public:
    static void DisableVemraAnalytics();
    static void EnabledPerformanceReporting();
};

class VemraRuntimeInitializeManager {
public:
    /// Runs once, before the first scene.
    static void OnRuntimeLoad() { VemraAnalyticsWrapper::DisableVemraAnalytics(); }
};

} // namespace Fablekit
