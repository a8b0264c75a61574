/*
 * Asks the server for the state of the user's consent and maps its three results.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::CheckUserConsent(PayloadAction action) {
    // `AlwaysHandsBack` gives the caller the payload even with an unlisted result, such as 3,
    // which is itself answered `Failed`.
    const ServerRequest request{.Path = ApiPath::CheckConsent,
                                .Results = {{0, ClientResult::Failed},
                                            {1, ClientResult::Success},
                                            {2, ClientResult::Error_ActualConsentNotAccepted}},
                                .AlwaysHandsBack = true};
    WebClient()->GetCheckUserConsent(Await(_checkUserConsentAction, std::move(action), request));
}

} // namespace Fablekit
