/*
 * Builds the social sign-in request for the game server: the device's identity and the social
 * account go into one JSON body, which is posted with `_lock` set until the reply arrives.
 */
#include "Core/Helpers/DeviceHandler.h"
#include "Core/Helpers/DeviceIdHelper.h"
#include "Platform/Runtime/Application.h"
#include "VemraSDK/Authorization/UserSocialData.h"
#include "VemraSDK/Network/ApiPath.h"
#include "VemraSDK/Network/WebClient/GameServerWebClient.h"

namespace Fablekit {

JsonNode GameServerWebClient::DeviceIdentity() {
    // Every platform other than Android is reported as "ios", and a missing device id is sent as
    // an empty string.
    return JsonObject({{"device_type", Application::Platform() == RuntimePlatform::Android ? "android" : "ios"},
                       {"device_id", DeviceHandler::GetId().value_or("")},
                       {"instance_id", DeviceIdHelper::GetDeviceIdMd5()}});
}

void GameServerWebClient::PostBodyUserSocialAuth(SocialType socialType, const std::string& socialId,
                                                 const std::string& socialEmail, const StatusAction& callback) {
    _lock = true;
    JsonNode body = DeviceIdentity();
    body.Set("social_type", NameOf(socialType));
    body.Set("social_id", socialId);
    body.Set("social_mail", socialEmail);
    PostAuthRequest_DeviceID(body.ToFormattedString(), callback, ApiPath::SocialAuth);
}

void GameServerWebClient::PostAuthRequest_DeviceID(const std::string& json, const StatusAction& callback,
                                                   const char* path) {
    // Holds its own copy of the callback, since the reply may come after the caller's is gone.
    // `_lock` is cleared first, so the callback already finds it released.
    const auto unlockAndAnswer = [this, callback](GameServerStatus status, const std::string& content) {
        _lock = false;
        Invoke(callback, status, content);
    };
    PostJson(MakeRequest(unlockAndAnswer, path, true), json);
}

} // namespace Fablekit
