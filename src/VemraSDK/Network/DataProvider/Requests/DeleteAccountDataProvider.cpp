/*
 * Asks for the account's deletion and takes the server's `Ok` status as success, so no result
 * table is given.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::DeleteAccount(ResultAction action) {
    const ServerRequest request{.Path = ApiPath::DeleteAccount, .IgnoresResult = true};
    WebClient()->DeleteUserAccount(Await(_deleteAccountAction, std::move(action), request));
}

} // namespace Fablekit
