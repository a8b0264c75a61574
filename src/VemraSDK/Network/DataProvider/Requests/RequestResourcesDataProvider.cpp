/*
 * Asks a development endpoint for resources; an outcome other than results 0 and 1 is dropped
 * without an answer.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::RequestResources(ResultAction action) {
    const ServerRequest request{
        .Path = ApiPath::DevAddResources, .Results = ResultTables::OfUser(), .FailsSilently = true};
    WebClient()->PostAddDevResources(Await(_requestResourcesAction, std::move(action), request));
}

} // namespace Fablekit
