/*
 * Buys an audio message by its id. An empty id is refused before the slot or the network is
 * touched; otherwise the form is posted, and a doubtful result has the profile read again.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::BuyAudioMessage(PayloadAction action, const std::string& audioId) {
    if (audioId.empty())
        return Refuse(action, "BuyAudioMessage:One or more input values is null. audioId=");
    const FormFields form{{"id", audioId}};
    const ServerRequest request{.Path = ApiPath::BuyAudioMessage,
                                .Results = ResultTables::Item(),
                                .SentData = AsSentData(form),
                                .ChangesProfile = true};
    WebClient()->PostBodyBuyAudioMessage(form, Await(_buyAudioMessageAction, std::move(action), request));
}

} // namespace Fablekit
