/*
 * Reads the device's advertising id, posts it with a flag named `is_rewarded`, and runs the
 * callback whatever result the request is answered with. When reading the id throws, the callback
 * runs at once and nothing is sent.
 */
#include "Core/Tools/VemraLogger.h"
#include "Platform/Outside/OutsideServices.h"
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::SendAdvertisingId(bool isRewarded, Action callback) {
    std::string advertisingId;
    try {
        advertisingId = Outside::Device().AdvertisingId();
    } catch (const std::exception& error) {
        Invoke(callback);
        return VemraLogger::LogError("Send id error", error);
    }
    // The device withholds the id when tracking is switched off.
    const bool trackingEnabled = !advertisingId.empty();
    VemraLogger::Log(Format("advertisingId {0} {1} {2}", advertisingId, trackingEnabled, ""));

    // With tracking off, the body carries `denied` in place of an id. The flag goes out as a
    // number: true becomes 1, false 0.
    const JsonObject body(
        {{"advertising_id", trackingEnabled ? advertisingId : "denied"}, {"is_rewarded", isRewarded ? 1 : 0}});
    const ServerRequest request{.Path = ApiPath::AddUserData,
                                .Results = {{0, ClientResult::Error_UserNotFound},
                                            {1, ClientResult::Success},
                                            {2, ClientResult::Success},
                                            {3, ClientResult::Success}},
                                .SentData = body};
    // The lambda drops the `ClientResult`, so the caller can't tell a failure from a success.
    const auto onAnswer = [callback](ClientResult) { Invoke(callback); };
    WebClient()->PostBodyUserAddData(body.ToFormattedString(), Await(_userSendAdvertisingIdAction, onAnswer, request));
}

} // namespace Fablekit
