/*
 * Turns server replies into answers for callers. `Await` stores the callback in its slot and
 * returns a function for the web client; on a reply, that function checks the server status first,
 * then translates the result code through the request's table. A request that changes the profile
 * is announced to the profile keeper before it is sent, and a doubtful outcome has the profile
 * read again before the caller hears of it. Requests for a picture of the profile take their own
 * path, which repeats them when a change overlapped.
 */
#include "VemraSDK/Network/DataProvider/GameServerDataProvider.h"

#include "Core/Tools/VemraLogger.h"
#include "Platform/Outside/OutsideServices.h"
#include "VemraSDK/Network/DataProvider/ServerErrorWindow.h"
#include "VemraSDK/Network/DataProvider/ServerRequest.h"
#include "VemraSDK/Player/PlayerManager.h"

#include <algorithm>

namespace Fablekit {

namespace {

void LogServerError(const ServerRequest& request, const std::string& result, GameServerStatus serverStatus) {
    const std::string text =
        request.SentData.IsMissing()
            ? Format("api: {0}, result: {1}, server status: {2}", request.Path, result, NameOf(serverStatus))
            : Format("api: {0}, data: {1}, result: {2}, server status: {3}", request.Path, request.SentData.ToString(),
                     result, NameOf(serverStatus));
    // The text quotes the sent data and the raw reply, so it goes through `WithoutIdentity` before
    // it is reported.
    Outside::CrashReporter().LogException(std::runtime_error(VemraLogger::WithoutIdentity(text)));
}

/// The caller is answered first, so that the error window replaces whatever message it opens.
void CommonServerStatusProcessing(const PayloadAction& action, GameServerStatus serverStatus) {
    action(ClientResult::Failed, {});
    ShowServerErrorWindow(serverStatus);
}

void ResponseResultProcessing(const ServerRequest& request, const PayloadAction& action,
                              const JsonNode& resultedEntity) {
    const int code = resultedEntity["result"].AsInt();
    if (request.LogsResult)
        VemraLogger::Log(Format("UserAuthResponseResultProcessing: result = {0}", code));

    // With a `PayloadKey` the caller gets that member of the entity, otherwise the whole entity.
    const JsonNode& payload = request.PayloadKey ? resultedEntity[request.PayloadKey] : resultedEntity;
    // The first row with the code decides. For a chapter purchase, 2 gives
    // `Success_ChapterIsFree`, while 9 has no row and falls through to the handling of unknown
    // codes below.
    const auto known = std::ranges::find(request.Results, code, &ServerRequest::ResultTable::value_type::first);
    if (known != request.Results.end())
        return action(known->second, payload);
    // An unknown code ends here for a silent request: no report, and the action is not called.
    if (request.FailsSilently)
        return;
    LogServerError(request, resultedEntity.ToString(), GameServerStatus::Ok);
    action(ClientResult::Failed, request.AlwaysHandsBack ? payload : JsonNode());
}

/// The server may have acted on a request that went out, and the reply does not say, nor does a window's button read
/// the profile again.
bool LeavesActionUnsaid(GameServerStatus serverStatus) {
    using enum GameServerStatus;
    return serverStatus != ClientInputInvalid && serverStatus != ClientIsLocked && !HasServerErrorWindow(serverStatus);
}

/// After these only the server knows the balances: it could not be paid, or it was paid before, perhaps by a request
/// whose reply was lost. `Failed` stands for a result that the app does not know.
bool LeavesBalancesInDoubt(const ServerRequest& request, ClientResult result) {
    using enum ClientResult;
    // If the device already knew of the ownership, the server contradicts nothing. If it did not,
    // an earlier purchase may have gone through unnoticed, and the balances need a fresh read.
    if (result == Error_AlreadyOwned)
        return !request.WasOwned;
    return result == Failed || result == Error_NotEnoughCurrency || result == Error_NotEnoughKeys ||
           result == Error_NotEnoughKeysForRestartChapter || result == Error_AlreadyRewarded;
}

/// Answers the caller once the profile keeper has read the server's profile, so that nothing is spent meanwhile
/// against balances that the server has contradicted.
PayloadAction AfterProfileRead(PayloadAction action) {
    // The payload is copied because the reference may no longer be valid when the profile has been
    // read.
    return [action = std::move(action)](ClientResult result, const JsonNode& payload) {
        PlayerManager::Instance()->ReadProfileAgain(
            [action, result, payload = JsonNode(payload)] { action(result, payload); });
    };
}

bool ReadsProfileWhenInDoubt(const ServerRequest& request) {
    return request.ChangesProfile && !request.ReadsNoProfileWhenInDoubt;
}

/// For a reply that the server sent in full.
PayloadAction ReadingProfileWhenInDoubt(const ServerRequest& request, const JsonNode& resultedEntity,
                                        PayloadAction action) {
    if (!ReadsProfileWhenInDoubt(request))
        return action;
    // Without a numeric `result` the outcome is in doubt, whichever row its converted code happens
    // to match.
    const bool isUnsaid = !resultedEntity["result"].IsNumber();
    return [isUnsaid, request, action = std::move(action)](ClientResult result, const JsonNode& payload) {
        if (isUnsaid || LeavesBalancesInDoubt(request, result))
            return AfterProfileRead(action)(result, payload);
        action(result, payload);
    };
}

void RequestCallback(const ServerRequest& request, const PayloadAction& action, GameServerStatus serverStatus,
                     const std::string& queryContent) {
    if (serverStatus == GameServerStatus::Ok) {
        // The status alone counts as success here; the reply is not even parsed.
        if (request.IgnoresResult)
            return action(ClientResult::Success, {});
        const JsonNode resultedEntity = JsonNode::Parse(queryContent)["result_entity"];
        return ResponseResultProcessing(request, ReadingProfileWhenInDoubt(request, resultedEntity, action),
                                        resultedEntity);
    }
    if (request.FailsSilently)
        return;
    // Comes before the logging and the window, since for such a request this status is an expected
    // answer, not an error.
    if (request.MayBeGone && serverStatus == GameServerStatus::AccountUsedInAnotherDevice)
        return action(ClientResult::Error_UserNotFound, {});
    LogServerError(request, queryContent, serverStatus);
    const bool isInDoubt = ReadsProfileWhenInDoubt(request) && LeavesActionUnsaid(serverStatus);
    CommonServerStatusProcessing(isInDoubt ? AfterProfileRead(action) : action, serverStatus);
}

ProfileNews& News() { return PlayerManager::Instance()->News(); }

GameServerWebClient::StatusAction MakeStatusAction(ServerRequest request, PayloadAction callSlot) {
    // Runs while the callback is being made, before the web client is called, so the change is on
    // record by the time the request goes out. Requests that leave the profile alone carry a null
    // `change`.
    auto change = request.ChangesProfile ? News().ChangeSent(request.WasAppliedBeforeSending) : nullptr;
    return [request = std::move(request), callSlot = std::move(callSlot),
            change = std::move(change)](GameServerStatus serverStatus, const std::string& queryContent) {
        // Landed first, whatever the status: the handling below may start a profile read, and a
        // spoiled picture is taken again only once no change is out.
        if (change)
            change->Land();
        RequestCallback(request, callSlot, serverStatus, queryContent);
    };
}

/// A picture that was in flight while a change was is taken again, once no change is out.
void SendPicture(const ServerRequest& request, const PayloadAction& callSlot,
                 const GameServerDataProvider::Send& send) {
    const auto picture = News().PictureSent();
    // Captures everything by copy, since the reply, and perhaps a repeat, comes after this
    // function has returned.
    send([=](GameServerStatus serverStatus, const std::string& queryContent) {
        // A spoiled reply is dropped whole, even a failed one. The slot hears nothing until a
        // later attempt comes back unspoiled.
        if (picture->IsSpoiled)
            return News().WhenQuiet([=] { SendPicture(request, callSlot, send); });
        // Reported before the caller is answered, and only for a reply that arrived in full.
        if (serverStatus == GameServerStatus::Ok)
            News().PictureTaken();
        RequestCallback(request, callSlot, serverStatus, queryContent);
    });
}

} // namespace

// Copies the form into JSON for `SentData`, which the error report prints; the form itself is what
// gets posted.
JsonNode AsSentData(const FormFields& form) {
    JsonObject sentData;
    for (const auto& [name, value] : form)
        sentData.Set(name, value);
    return sentData;
}

Ref<GameServerWebClient> GameServerDataProvider::WebClient() { return GameServerWebClient::Instance(); }

GameServerDataProvider::StatusAction GameServerDataProvider::Await(PayloadAction& slot, PayloadAction action,
                                                                   ServerRequest request) {
    // The slot is filled before the request is sent. The callback holds a reference to the slot,
    // not the action, so the slot must outlive the request.
    slot = std::move(action);
    return MakeStatusAction(std::move(request),
                            [&slot](ClientResult result, const JsonNode& payload) { Invoke(slot, result, payload); });
}

GameServerDataProvider::StatusAction GameServerDataProvider::Await(ResultAction& slot, ResultAction action,
                                                                   ServerRequest request) {
    slot = std::move(action);
    return MakeStatusAction(std::move(request),
                            [&slot](ClientResult result, const JsonNode&) { Invoke(slot, result); });
}

void GameServerDataProvider::AwaitPicture(PayloadAction& slot, PayloadAction action, const ServerRequest& request,
                                          const Send& send) {
    // Filled once; repeats of the request go on answering through the same slot.
    slot = std::move(action);
    SendPicture(
        request, [&slot](ClientResult result, const JsonNode& payload) { Invoke(slot, result, payload); }, send);
}

void GameServerDataProvider::Refuse(const PayloadAction& action, const std::string& warning) {
    VemraLogger::LogWarning(warning);
    Invoke(action, ClientResult::Failed, JsonNode());
}

void GameServerDataProvider::Refuse(const ResultAction& action, const std::string& warning) {
    VemraLogger::LogWarning(warning);
    Invoke(action, ClientResult::Failed);
}

} // namespace Fablekit
