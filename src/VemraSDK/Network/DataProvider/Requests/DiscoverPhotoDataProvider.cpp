/*
 * Posts the id of a discovered photo, after refusing an empty one.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::DiscoverPhoto(PayloadAction action, const std::string& photoId) {
    if (photoId.empty())
        return Refuse(action, "DiscoverPhoto:One or more input values is null. photoid=");
    const FormFields form{{"id", photoId}};
    // This table has no entry for 2, unlike the one for buying a photo: a reply with 2 is reported
    // and answered `Failed`.
    const ServerRequest request{.Path = ApiPath::OpenPhoto,
                                .Results = {{0, ClientResult::Error_AlreadyOwned}, {1, ClientResult::Success}},
                                .SentData = AsSentData(form),
                                .ChangesProfile = true,
                                .ReadsNoProfileWhenInDoubt = true};
    WebClient()->PostBodyDiscoverPhoto(form, Await(_discoverPhotoAction, std::move(action), request));
}

} // namespace Fablekit
