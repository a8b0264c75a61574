#pragma once

#include "Services/QuantoService.h"
#include "VemraSDK/Configuration/ConfigurationAssets.h"

namespace Fablekit {

struct LaunchOptions;

/// Everything that is set when the app is built: "resources/assets/configuration.json", with the values of the
/// `--config` file and then of the other options over it.
struct AppConfiguration {
    /// Throws an error that names the file and the setting when something is missing, unknown or of the wrong kind.
    static AppConfiguration Load(const LaunchOptions& options);

    RuntimePlatform Platform = RuntimePlatform::Android;
    ConfigurationAssets Assets;
    std::string CipherSalt;
    std::string CipherIv;
    bool IsAnalyticsLogEnabled = false;
    std::vector<QuantoService::Credential> AnalyticsCredentials;
};

} // namespace Fablekit
