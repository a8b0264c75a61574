/*
 * Reads the user from one endpoint for two ends: the profile itself, or only whether the account
 * still exists.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::UserGetInfo(PayloadAction action) {
    const ServerRequest request{
        .Path = ApiPath::GetUser, .Results = ResultTables::Plain(), .PayloadKey = "player", .LogsResult = true};
    AwaitPicture(_getUserInfoAction, std::move(action), request,
                 [](const StatusAction& callback) { WebClient()->GetUserInfo(callback); });
}

void GameServerDataProvider::UserCheckAccount(ResultAction action) {
    // With `MayBeGone`, status 4 is answered as user not found and not shown as an account in use
    // elsewhere.
    const ServerRequest request{.Path = ApiPath::GetUser, .Results = ResultTables::Plain(), .MayBeGone = true};
    WebClient()->GetUserInfo(Await(_userCheckAccountAction, std::move(action), request));
}

} // namespace Fablekit
