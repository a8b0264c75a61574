#pragma once

#include "Platform/Runtime/Application.h"
#include "VemraSDK/Generic/Singletons.h"

namespace Fablekit {

/// Starts the analytics service.
class QuantoService : public DontDestroyOnLoadSingleton<QuantoService> {
public:
    struct Credential {
        RuntimePlatform Platform = RuntimePlatform::Android;
        std::string Key;
        std::string Secret;
    };

    static void Configure(bool isLogEnabled, std::vector<Credential> credentials);

    /// With the first Android entry of the credentials, whatever the running platform.
    void Initialize();

private:
    static inline bool IsLogEnabled = false;
    static inline std::vector<Credential> Credentials;
};

} // namespace Fablekit
