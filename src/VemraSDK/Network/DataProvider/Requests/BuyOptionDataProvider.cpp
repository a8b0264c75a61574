/*
 * Buys an option by its id. An empty id never reaches the server; otherwise the id is posted as a
 * form and copied into the request, so that a failure's report can show it.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::BuyOption(PayloadAction action, const std::string& optionId) {
    if (optionId.empty())
        return Refuse(action, "BuyOption:One or more input values is null. optionId=");
    const FormFields form{{"id", optionId}};
    const ServerRequest request{.Path = ApiPath::BuyOption,
                                .Results = ResultTables::Item(),
                                .SentData = AsSentData(form),
                                .ChangesProfile = true};
    WebClient()->PostBodyBuyOption(form, Await(_buyOptionAction, std::move(action), request));
}

} // namespace Fablekit
