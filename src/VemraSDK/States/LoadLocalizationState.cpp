/*
 * Downloads the text tables and initialises the interface texts twice, once before the request and
 * once when the tables have arrived. A failed download offers a retry, which enters the state
 * again with the stored configuration.
 */
#include "VemraSDK/States/LoadLocalizationState.h"

#include "VemraSDK/BooksBundlesSystem/BundlesManager.h"
#include "VemraSDK/Localization/LanguageHelper.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Windows/DownloadProgressController.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/MessagesWindow.h"
#include "VemraSDK/Windows/PreloaderWindow.h"

namespace Fablekit {

void LoadLocalizationState::Enter(std::shared_ptr<const GameConfig> gameConfig) {
    // An empty `_gameConfig` marks the first entry, so it has to be read before the next line
    // stores the payload.
    const bool isFirstEntry = !_gameConfig;
    _gameConfig = std::move(gameConfig);
    // This must be read before `Show` below enables the preloader. Once true it stays true, so a
    // second retry does not forget that the first one found the preloader hidden.
    _ownsPreloader |= !_windows.MainPreloader->IsEnabled();
    _windows.MainPreloader->Show();
    _windows.DownloadProgress->Show();
    // The configuration's download left the bar up, and hands it over to this one.
    if (isFirstEntry)
        _windows.DownloadProgress->Hide();

    LanguageHelper::SetGameConfig(_gameConfig);
    LibraryUILocalization::CreateInstance();
    LibraryUILocalization::Instance()->Initialize();

    BundlesManager::Instance()->BundlesRequest(
        BundleType::Base, &BundlesList::Localization, [this] { OnBundlesLoaded(); },
        [this](BundlesError error) { OnBundlesLoadingFailed(error); }, DownloadProgressController::Follow);
}

void LoadLocalizationState::OnBundlesLoaded() {
    // The tables must be taken in before `SetUILocalizations` below renews the windows' texts.
    LibraryUILocalization::Instance()->Initialize();
    _windows.DownloadProgress->Hide();
    if (_ownsPreloader)
        _windows.MainPreloader->Hide();
    // The windows that the main scene has made meanwhile still carry the built-in English texts.
    if (GUIController::InstanceExist())
        GUIController::Instance()->SetUILocalizations();
}

void LoadLocalizationState::OnBundlesLoadingFailed(BundlesError error) {
    _windows.DownloadProgress->Hide();
    // The stored configuration goes back in, so the retry does not count as a first entry and
    // keeps its own `Show` of the bar.
    _windows.Messages->ShowBundlesErrorInTurn([this] { Enter(_gameConfig); }, error);
}

} // namespace Fablekit
