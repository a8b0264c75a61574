/*
 * Runs a bundle download behind the preloader and the progress bar, and gives photo downloads a
 * shared way to report failure.
 */
#include "VemraSDK/Initialization/CoveredDownload.h"

#include "Platform/Outside/OutsideServices.h"
#include "VemraSDK/Windows/DownloadProgressController.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/MessagesWindow.h"
#include "VemraSDK/Windows/PreloaderWindow.h"

namespace Fablekit {

void CoveredDownload::Start(BundlesManager::Selection select, Action onLoaded, BundlesManager::ErrorAction onError) {
    GUIController::Instance()->MainPreloader()->Show();
    DownloadProgressController::Instance()->Show();
    // The bar goes before the callback because a callback may start the next covered download, as
    // the step from icons to photos does; hiding it afterwards would remove the new download's
    // bar.
    const auto hideBarThen = [](auto callback) {
        return [callback](auto... arguments) {
            DownloadProgressController::Instance()->Hide();
            callback(arguments...);
        };
    };
    BundlesManager::Instance()->BundlesRequest(BundleType::Base, std::move(select), hideBarThen(std::move(onLoaded)),
                                               hideBarThen(std::move(onError)), DownloadProgressController::Follow);
}

// The start-up chain passes a repeat of the download as next, while LoadPhoto passes its caller's
// onEnd.
void CoveredDownload::ShowPhotosError(BundlesError error, Action next) {
    Outside::CrashReporter().Log("Ошибка загрузки фоток. LoadExtraAssets. Ошибка " + NameOf(error));
    GUIController::Instance()->MainPreloader()->Hide();
    GUIController::Instance()->MessagesWindow()->ShowBundlesError(std::move(next), error);
}

} // namespace Fablekit
