/*
 * Brings the app up inside a runtime that is already open. The configuration is handed to the
 * platform, the assets, the cipher and the analytics before the components are registered and the
 * first scene is loaded.
 */
#include "App/Launch.h"

#include "App/AppConfiguration.h"
#include "App/Components/Components.h"
#include "Core/Helpers/EncryptionHelper.h"
#include "Platform/Runtime/Scenes.h"
#include "Platform/Runtime/Template.h"
#include "Services/VemraAnalyticsWrapper.h"

namespace Fablekit {

void StartApp(const LaunchOptions& options) {
    const AppConfiguration configuration = AppConfiguration::Load(options);
    Application::SetPlatform(configuration.Platform);
    ConfigurationAssets::SetCurrent(configuration.Assets);
    try {
        // The error is replaced by one that names the setting at fault, as errors from
        // AppConfiguration::Load do.
        EncryptionHelper::Configure(configuration.CipherSalt, configuration.CipherIv);
    } catch (const FormatError&) {
        throw FormatError("the configuration's \"cipher.iv\" must be 16 bytes in Base64");
    }
    QuantoService::Configure(configuration.IsAnalyticsLogEnabled, configuration.AnalyticsCredentials);

    VemraRuntimeInitializeManager::OnRuntimeLoad();
    RegisterComponents();
    Application::LoadScene("Startup");
    // The panel goes into the current scene, so this has to follow LoadScene.
    if (options.DeveloperTools)
        Template("Developer/DeveloperPanel").Instantiate(Scenes::Current()).KeepAcrossScenes();
}

} // namespace Fablekit
