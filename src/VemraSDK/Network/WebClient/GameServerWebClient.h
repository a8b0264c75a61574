/*
 * Offers the data provider one operation for each endpoint and keeps the way a request is sent
 * private. The operations are grouped by what they are given: nothing, a form of fields, or JSON
 * text. Each takes a callback for the outcome. Behind them, the request methods pass through
 * `Admit`, which consults `_lock`, before `Get`, `Post` or `PostJson` starts the exchange and
 * `AwaitReply` ends it.
 */
#pragma once

#include "Platform/Base/JsonNode.h"
#include "VemraSDK/Generic/Singletons.h"
#include "VemraSDK/Network/GameServerStatus.h"

namespace Fablekit {

// This declaration suffices without the enumerators: a scoped enum with no stated base is an
// `int`, so it can be passed by value.
enum class SocialType;
// An incomplete type may stand as a parameter in a declaration; the source file needs the full
// one.
class HttpRequest;

using FormFields = OrderedMap<std::string>;

/// The app's only HTTP connection to the game server: one operation for each endpoint, which sends the body it is
/// given. It never retries or cancels. While a login is in flight, it refuses every other request inside the call.
class GameServerWebClient : public DontDestroyOnLoadSingleton<GameServerWebClient> {
public:
    /// Takes the reply's text, or the connection's error; the text is empty when nothing was sent.
    using StatusAction = std::function<void(GameServerStatus, const std::string&)>;

    /// The members by which a login names this device.
    static JsonNode DeviceIdentity();
    // Takes its values one by one, unlike the posts below that get a finished form or text.
    void PostBodyUserSocialAuth(SocialType socialType, const std::string& socialId, const std::string& socialEmail,
                                const StatusAction& callback);

    // The caller gives these no data. A GET among them may still change something, as the jackpot
    // claim does.
    void GetBooksList(const StatusAction& callback);
    void PostAddDevResources(const StatusAction& callback);
    void PostClearUserServerData(const StatusAction& callback);
    void GetActivateSubscriptionCrystals(const StatusAction& callback);
    void GetCheckUserConsent(const StatusAction& callback);
    void GetUserGetCurrency(const StatusAction& callback);
    void GetUserGetJackpotReward(const StatusAction& callback);
    void GetUserInfo(const StatusAction& callback);
    void DeleteUserAccount(const StatusAction& callback);
    void PostUserGetFreeDailyReward(const StatusAction& callback);

    // The caller picks the field names: a photo goes under `id`, for example, but a girl under
    // `girl_id`.
    void PostBodyBuyAudioMessage(const FormFields& form, const StatusAction& callback);
    void PostBodyBuyChapter(const FormFields& form, const StatusAction& callback);
    void PostBodyBuyChapterForCrystals(const FormFields& form, const StatusAction& callback);
    void PostBodyBuyChapterForKeys(const FormFields& form, const StatusAction& callback);
    void PostBodyBuyHead(const FormFields& form, const StatusAction& callback);
    void PostBodyBuyOption(const FormFields& form, const StatusAction& callback);
    void PostBodyBuyOutfit(const FormFields& form, const StatusAction& callback);
    void PostBodyBuyPhoto(const FormFields& form, const StatusAction& callback);
    void PostBodyUserCompleteLastChapter(const FormFields& form, const StatusAction& callback);
    void PostBodyOpenGirl(const FormFields& form, const StatusAction& callback);
    void PostUpgradeGirlRelationship(const FormFields& form, const StatusAction& callback);
    void PostBodyDiscoverAudioMessage(const FormFields& form, const StatusAction& callback);
    void PostBodyDiscoverPhoto(const FormFields& form, const StatusAction& callback);
    void PostBodyUserResetBook(const FormFields& form, const StatusAction& callback);
    void PostBodyUserResetLastChapter(const FormFields& form, const StatusAction& callback);
    void PostBodyUserRewardUser(const FormFields& form, const StatusAction& callback);
    void PostBodyUpdateRemoteConfig(const FormFields& form, const StatusAction& callback);

    // These take JSON already turned into text, so the caller answers for its form.
    void PostBodyAcceptUserConsent(const std::string& json, const StatusAction& callback);
    void PostBodyUserAddData(const std::string& json, const StatusAction& callback);
    void PostBodySendResult(const std::string& json, const StatusAction& callback);
    void PostJsonUserSaveBookProgress(const std::string& json, const StatusAction& callback);
    void PostBodyUserStartBook(const std::string& json, const StatusAction& callback);

private:
    // Holds what one exchange needs, so that a copy can outlive the call that made it.
    struct WebRequest {
        std::string Url;
        // Stays empty unless the request carries a form; a JSON body travels as a separate
        // argument.
        FormFields RequestData;
        OrderedMap<std::string> RequestHeaders;
        // Takes the HTTP code with the body or error text, and turns them into the status that the
        // caller's callback gets.
        std::function<void(int64_t, const std::string&)> ResponseResultCallback;
        // Stays 0 until `MakeRequest` assigns a number.
        int RequestId = 0;
    };

    void GetRequest(const StatusAction& callback, const char* path);
    void PostRequest(const StatusAction& callback, const char* path);
    void PostRequest(const FormFields& requestData, const StatusAction& callback, const char* path);
    void PostJsonRequest(const std::string& postData, const StatusAction& callback, const char* path);
    void PostAuthRequest_DeviceID(const std::string& json, const StatusAction& callback, const char* path);

    // Neither looks at the lock nor adds the identification headers; `Admit` does both.
    WebRequest MakeRequest(const StatusAction& callback, const char* path, bool isJson);
    /// Makes the request with the identification headers, or answers `ClientIsLocked` and makes none.
    std::optional<WebRequest> Admit(const StatusAction& callback, const char* path, bool isJson);
    void Get(const WebRequest& request);
    void Post(const WebRequest& request);
    void PostJson(const WebRequest& request, const std::string& body);
    // Static because the coroutine uses no member of the client, only its own copy of the request.
    static Routine AwaitReply(WebRequest request, HttpRequest http);

    // While true, `Admit` answers the callback at once and nothing is sent, so the callback may
    // run before the call returns.
    bool _lock = false;
    // Raised by `MakeRequest` before use, and kept only in memory.
    int _currentSessionRequestCounter = 0;
};

} // namespace Fablekit
