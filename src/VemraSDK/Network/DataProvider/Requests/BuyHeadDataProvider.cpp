/*
 * Buys a head by its id. An empty id is answered `Failed` inside the call, leaving the slot's
 * earlier callback in place; otherwise the purchase is announced as a profile change and posted.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::BuyHead(PayloadAction action, const std::string& headId) {
    if (headId.empty())
        return Refuse(action, "BuyHead:One or more input values is null. headId=");
    const FormFields form{{"id", headId}};
    const ServerRequest request{.Path = ApiPath::BuyHead,
                                .Results = ResultTables::Item(),
                                .SentData = AsSentData(form),
                                .ChangesProfile = true};
    WebClient()->PostBodyBuyHead(form, Await(_buyHeadAction, std::move(action), request));
}

} // namespace Fablekit
