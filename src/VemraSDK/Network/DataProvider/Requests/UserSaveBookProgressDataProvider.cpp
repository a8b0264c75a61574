/*
 * Sends the reader's book progress as ready-made JSON text.
 */
#include "Core/Tools/VemraLogger.h"
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::UserSaveBookProgress(ResultAction action, const std::string& json) {
    if (json.empty())
        return Refuse(action, "UserSaveBookProgress:One or more input values is null. json=");
    VemraLogger::LogWarning("UserSaveBookProgress:json=" + json);
    // Only emptiness is checked here, so the caller must supply well-formed JSON. `SentData`
    // quotes the same text in an error report.
    const ServerRequest request{.Path = ApiPath::SaveBookProgress,
                                .Results = {{0, ClientResult::Failed}, {1, ClientResult::Success}},
                                .SentData = json};
    WebClient()->PostJsonUserSaveBookProgress(json, Await(_userSaveBookProgressAction, std::move(action), request));
}

} // namespace Fablekit
