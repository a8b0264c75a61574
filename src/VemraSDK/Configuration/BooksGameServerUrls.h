#pragma once

#include "VemraSDK/Configuration/ConfigurationAssets.h"

namespace Fablekit {

class BooksGameServerUrls {
public:
    /// The full address of a path such as "api/books/list".
    static std::string GetDestination(const std::string& partedUrl) {
        return ConfigurationAssets::Current().Game.LiveServerUrl + "/" + partedUrl;
    }
};

} // namespace Fablekit
