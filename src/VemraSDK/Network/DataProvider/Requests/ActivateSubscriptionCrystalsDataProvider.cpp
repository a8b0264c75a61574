/*
 * Asks for the crystals without sending data. Code 0 is a known refusal and needs no profile read;
 * a code outside the table does, before `Failed` is answered.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::ActivateSubscriptionCrystals(PayloadAction action) {
    const ServerRequest request{.Path = ApiPath::ActivateSubscriptionCrystals,
                                .Results = {{0, ClientResult::Error_NotAvailable}, {1, ClientResult::Success}},
                                .ChangesProfile = true};
    WebClient()->GetActivateSubscriptionCrystals(
        Await(_activateSubscriptionCrystalsAction, std::move(action), request));
}

} // namespace Fablekit
