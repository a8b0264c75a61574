/*
 * Posts a set of config fields as a form.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::UpdateRemoteConfig(PayloadAction action, const std::optional<FormFields>& config) {
    // Only a missing config is refused here; an optional that holds an empty form passes this
    // check.
    if (!config)
        return Refuse(action, "UpdateRemoteConfig:One or more input values is null.");
    const ServerRequest request{
        .Path = ApiPath::UpdateRemoteConfig, .Results = ResultTables::Plain(), .SentData = AsSentData(*config)};
    WebClient()->PostBodyUpdateRemoteConfig(*config, Await(_updateRemoteConfigAction, std::move(action), request));
}

} // namespace Fablekit
