/*
 * Downloads the configuration behind the preloader, parses it and shares it with the container and
 * the state machine before entering `LoadMainSceneState`. A failed download and a failed parse
 * both end in `OnBundlesLoadingFailed`, whose message can enter this state again.
 */
#include "VemraSDK/States/LoadConfigState.h"

#include "Platform/Runtime/Container.h"
#include "VemraSDK/Configuration/ConfigParser.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/States/GameStateMachine.h"
#include "VemraSDK/States/LoadMainSceneState.h"
#include "VemraSDK/Windows/DownloadProgressController.h"
#include "VemraSDK/Windows/MessagesWindow.h"
#include "VemraSDK/Windows/PreloaderWindow.h"

namespace Fablekit {
namespace {

constexpr const char* CONFIG_PATH = "config";

} // namespace

void LoadConfigState::Enter() {
    _windows.MainPreloader->InitLocalizations();
    _windows.MainPreloader->Show();
    _windows.DownloadProgress->Show();
    BundlesManager::Instance()->ConfigRequest([this] { OnBundlesLoaded(); },
                                              [this](BundlesError error) { OnBundlesLoadingFailed(error); },
                                              DownloadProgressController::Follow);
}

// The bar stays up over the wait for the platform's user, until the text tables' download takes it over.
void LoadConfigState::OnBundlesLoaded() {
    // Parsing fills a fresh object, so an exception half-way leaves no partial configuration in
    // the container or the machine.
    const auto gameConfig = std::make_shared<GameConfig>();
    try {
        ConfigParser::Parse(*gameConfig, ObjectLoader::LoadFromTextAsset(CONFIG_PATH));
    } catch (const std::exception& error) {
        Log::Error(Format("[LoadConfigState] {0}", error.what()));
        const Ref<BundlesManager> bundles = BundlesManager::Instance();
        // A retry requests the configuration again, so the bundles behind the failed parse are
        // released first.
        bundles->Unload({bundles->BundlesList().BooksList, bundles->BundlesList().GameConfig});
        return OnBundlesLoadingFailed();
    }
    _container.Bind(gameConfig);
    // This must be set before the next state is entered, because `LoadMainSceneState` passes it on
    // to `LoadLocalizationState`.
    _stateMachine.StateMachineData.gameConfig = gameConfig;
    _stateMachine.Enter<LoadMainSceneState>();
}

void LoadConfigState::OnBundlesLoadingFailed(std::optional<BundlesError> error) {
    // `Enter` shows the bar again on a retry, so each failed attempt gives back its own `Show`.
    _windows.DownloadProgress->Hide();
    _windows.Messages->ShowBundlesError([this] { Enter(); }, error);
}

} // namespace Fablekit
