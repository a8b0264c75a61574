/*
 * Posts a girl's id to open her on the server, refusing an empty id first.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::OpenGirl(PayloadAction action, const std::string& girlId) {
    if (girlId.empty())
        return Refuse(action, "OpenGirl:One or more input values is null. girlId=");
    const FormFields form{{"girl_id", girlId}};
    // With the user table, 0 reads as an unknown user and 1 as success; a lack of currency has no
    // result of its own here.
    const ServerRequest request{.Path = ApiPath::GirlOpen,
                                .Results = ResultTables::OfUser(),
                                .SentData = AsSentData(form),
                                .ChangesProfile = true};
    WebClient()->PostBodyOpenGirl(form, Await(_openGirlAction, std::move(action), request));
}

} // namespace Fablekit
