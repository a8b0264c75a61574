#pragma once

#include <string>

namespace Fablekit {

/// The app's ids with login and advertising providers.
struct SDKConfiguration {
    std::string GoogleWebClientId;
    std::string GoogleWebClientIdiOS;
    std::string IronSourceAndroidAppKey;
    std::string IronSourceIosAppKey;
    std::string AppleSKU;
    std::string TapjoyAndroidKey;
    std::string TapjoyIosKey;
};

} // namespace Fablekit
