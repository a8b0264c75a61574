#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::UserGetInfo(PayloadAction action) {
    const ServerRequest request{
        .Path = ApiPath::GetUser, .Results = ResultTables::Plain(), .PayloadKey = "player", .LogsResult = true};
    AwaitPicture(_getUserInfoAction, std::move(action), request,
                 [](const StatusAction& callback) { WebClient()->GetUserInfo(callback); });
}

} // namespace Fablekit
