/*
 * Fetches the user's currency as a picture of the profile.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::UserGetCurrency(PayloadAction action) {
    const ServerRequest request{.Path = ApiPath::GetCurrency,
                                .Results = {{0, ClientResult::Failed}, {1, ClientResult::Success}}};
    // The GET is passed as a function, so that it can be sent again if a change overtakes the
    // picture.
    AwaitPicture(_userGetCurrencyAction, std::move(action), request,
                 [](const StatusAction& callback) { WebClient()->GetUserGetCurrency(callback); });
}

} // namespace Fablekit
