/*
 * Asks the server to clear the user's data; a result other than 0 or 1 gets no answer at all.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::ClearServerData(ResultAction action) {
    const ServerRequest request{.Path = ApiPath::DevDelete, .Results = ResultTables::OfUser(), .FailsSilently = true};
    WebClient()->PostClearUserServerData(Await(_clearServerDataAction, std::move(action), request));
}

} // namespace Fablekit
