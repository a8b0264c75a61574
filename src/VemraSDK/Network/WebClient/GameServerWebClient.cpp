/*
 * Carries requests to the game server and answers each with a status and a text. A request is
 * built, checked against the lock and given identification headers, then started as a coroutine
 * that waits for the reply. The HTTP code and the body are then turned into a `GameServerStatus`
 * for the caller's callback. A request refused by the lock, or a JSON post without a body, is
 * answered inside the call instead.
 */
#include "VemraSDK/Network/WebClient/GameServerWebClient.h"

#include "Core/Helpers/DeviceHandler.h"
#include "Core/Helpers/DeviceIdHelper.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Net/Http.h"
#include "VemraSDK/Configuration/BooksGameServerUrls.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {

namespace {

constexpr int HttpOk = 200;
/// Replies are small JSON texts. The server is an outside party: past these, a request ends as a network error, whose
/// window offers a retry. A redirect off the server is refused, as it would carry the player's identity there. A GET
/// may pay out, as "get-jackpot" does, so none goes twice.
constexpr HttpLimits GameRequestLimits{.LargestReply = 2 << 20, .Deadline = 60, .MayRepeat = false};

// The HTTP code is judged before the body: 404 gives `AnotherServerError` without parsing. With
// 200, a body whose "status" is 3 gives `UserBanned`, while text that is no JSON object gives
// `ResponseBodyInvalid`.
GameServerStatus StatusOf(int64_t responseCode, const std::string& content) {
    if (responseCode != HttpOk)
        return GameServerStatus::AnotherServerError;
    try {
        const JsonNode reply = JsonNode::Parse(content);
        // The number is cast as it stands, so a status without an enumerator, such as 9, passes
        // through and callers must cope with it.
        return reply.IsObject() ? static_cast<GameServerStatus>(reply["status"].AsInt())
                                : GameServerStatus::ResponseBodyInvalid;
    } catch (const FormatError&) {
        return GameServerStatus::ResponseBodyInvalid;
    }
}

void AddIdentification(OrderedMap<std::string>& headers) {
    headers.Set("device-id", DeviceHandler::GetId().value_or(""));
    headers.Set("instance-id", DeviceIdHelper::GetDeviceIdMd5());
    const PlayerManager& profile = *PlayerManager::Instance();
    // Without a player, or with an empty id, the header is left out rather than sent empty.
    if (profile.HasPlayer() && !profile.Player()->UserId.empty())
        headers.Set("user-id", profile.Player()->UserId);
}

} // namespace

void GameServerWebClient::GetRequest(const StatusAction& callback, const char* path) {
    // An empty optional means that `Admit` has already answered the callback, so it must not be
    // answered again here.
    if (const auto request = Admit(callback, path, true))
        Get(*request);
}

void GameServerWebClient::PostRequest(const StatusAction& callback, const char* path) {
    if (const auto request = Admit(callback, path, false))
        Post(*request);
}

void GameServerWebClient::PostRequest(const FormFields& requestData, const StatusAction& callback, const char* path) {
    auto request = Admit(callback, path, false);
    if (!request)
        return;
    // An empty form is only logged and still sent, unlike an empty JSON body, which
    // `PostJsonRequest` turns away.
    if (requestData.empty())
        VemraLogger::Log(Format("REQUEST_ID={0}_POST_URL={1}:PostRequest:requestData is null or empty",
                                request->RequestId, request->Url));
    request->RequestData = requestData;
    Post(*request);
}

void GameServerWebClient::PostJsonRequest(const std::string& postData, const StatusAction& callback, const char* path) {
    const auto request = Admit(callback, path, true);
    if (!request)
        return;
    if (postData.empty()) {
        VemraLogger::Log(Format("REQUEST_ID={0}_POST_JSON_URL={1}:PostJsonRequest:postData is null or empty",
                                request->RequestId, request->Url));
        // The callback must run here, as no request starts that could run it later.
        return Invoke(callback, GameServerStatus::ClientInputInvalid, "");
    }
    PostJson(*request, postData);
}

GameServerWebClient::WebRequest GameServerWebClient::MakeRequest(const StatusAction& callback, const char* path,
                                                                 bool isJson) {
    WebRequest request;
    request.Url = BooksGameServerUrls::GetDestination(path);
    if (isJson)
        request.RequestHeaders.Set("Content-Type", "application/json");
    // The callback is captured by copy, since the reply comes after the caller's reference may
    // have ended.
    request.ResponseResultCallback = [callback](int64_t responseCode, const std::string& content) {
        Invoke(callback, StatusOf(responseCode, content), content);
    };
    // Numbers start at 1 and are also used up by requests that the lock then refuses, so ids in
    // the log may have gaps.
    request.RequestId = ++_currentSessionRequestCounter;
    return request;
}

std::optional<GameServerWebClient::WebRequest> GameServerWebClient::Admit(const StatusAction& callback,
                                                                          const char* path, bool isJson) {
    WebRequest request = MakeRequest(callback, path, isJson);
    if (_lock) {
        Invoke(callback, GameServerStatus::ClientIsLocked, "");
        return std::nullopt;
    }
    AddIdentification(request.RequestHeaders);
    return request;
}

void GameServerWebClient::Get(const WebRequest& request) {
    StartCoroutine(AwaitReply(request, HttpRequest::Get(request.Url, request.RequestHeaders, GameRequestLimits)));
}

void GameServerWebClient::Post(const WebRequest& request) {
    StartCoroutine(AwaitReply(
        request, HttpRequest::PostForm(request.Url, request.RequestData, request.RequestHeaders, GameRequestLimits)));
}

void GameServerWebClient::PostJson(const WebRequest& request, const std::string& body) {
    StartCoroutine(
        AwaitReply(request, HttpRequest::PostJson(request.Url, body, request.RequestHeaders, GameRequestLimits)));
}

// Both parameters are taken by value, so that the coroutine owns them while it is suspended;
// references could dangle once `Get` or `Post` returns.
Routine GameServerWebClient::AwaitReply(WebRequest request, HttpRequest http) {
    co_await http;
    VemraLogger::LogRequest(Format("Request: {0}, code: {1} data: {2}", request.Url, http.ResponseCode(), http.Body()));
    // When the exchange fails, the callback gets the error's text in place of a body.
    request.ResponseResultCallback(http.ResponseCode(), http.Succeeded() ? http.Body() : http.Error());
}

} // namespace Fablekit
