/*
 * Posts the id of a photo to buy; an empty id goes to `Refuse` and nothing is sent.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::BuyPhoto(PayloadAction action, const std::string& photoId) {
    if (photoId.empty())
        return Refuse(action, "BuyPhoto:One or more input values is null. photoId=");
    const FormFields form{{"id", photoId}};
    // The same form is sent and, through `SentData`, quoted in an error report.
    const ServerRequest request{.Path = ApiPath::BuyPhoto,
                                .Results = ResultTables::Item(),
                                .SentData = AsSentData(form),
                                .ChangesProfile = true};
    WebClient()->PostBodyBuyPhoto(form, Await(_buyPhotoAction, std::move(action), request));
}

} // namespace Fablekit
