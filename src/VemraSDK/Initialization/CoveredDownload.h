#pragma once

#include "VemraSDK/BooksBundlesSystem/BundlesManager.h"

namespace Fablekit {

/// A download of base bundles behind the main preloader and the download bar.
class CoveredDownload {
public:
    /// The bar is hidden again before either callback; the preloader is left to them.
    static void Start(BundlesManager::Selection select, Action onLoaded, BundlesManager::ErrorAction onError);
    /// Reports photo bundles that failed, uncovers the screen and tells the reader.
    static void ShowPhotosError(BundlesError error, Action next);
};

} // namespace Fablekit
