#pragma once

#include "VemraSDK/Configuration/GameConfiguration.h"
#include "VemraSDK/Configuration/LibraryConfiguration.h"
#include "VemraSDK/Configuration/SDKConfiguration.h"

namespace Fablekit {

/// The configuration of this run. The launch sets it before the first scene loads.
struct ConfigurationAssets {
    GameConfiguration Game;
    LibraryConfiguration Library;
    SDKConfiguration SDK;

    static const ConfigurationAssets& Current() { return Stored(); }
    static void SetCurrent(ConfigurationAssets assets) { Stored() = std::move(assets); }

private:
    static ConfigurationAssets& Stored() {
        static ConfigurationAssets assets;
        return assets;
    }
};

} // namespace Fablekit
