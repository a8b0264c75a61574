/*
 * Logs the user in by a social account and hands the caller the `player` member of the result.
 */
#include "VemraSDK/Authorization/UserSocialData.h"
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::UserSocialAuth(SocialType socialType, const std::string& socialId,
                                            const std::string& socialEmail, PayloadAction action) {
    JsonNode sentData = GameServerWebClient::DeviceIdentity();
    sentData.Set("socialType", NameOf(socialType));
    sentData.Set("socialId", socialId);
    sentData.Set("socialEmail", socialEmail);
    // Result 0 isn't listed, so it is answered `Failed`; both 1 and 2 are successes, and 2 also
    // completes a registration.
    const ServerRequest request{
        .Path = ApiPath::SocialAuth,
        .Results = {{1, ClientResult::Success}, {2, ClientResult::Success_RegistrationComplete}},
        .SentData = sentData,
        .PayloadKey = "player",
        .LogsResult = true};
    // The lambda copies the id and the email, so it doesn't depend on how long the caller's
    // strings live.
    AwaitPicture(_userSocialAuthAction, std::move(action), request, [=](const StatusAction& callback) {
        WebClient()->PostBodyUserSocialAuth(socialType, socialId, socialEmail, callback);
    });
}

} // namespace Fablekit
