#pragma once

#include "VemraSDK/Network/ApiPath.h"
#include "VemraSDK/Network/DataProvider/GameServerDataProvider.h"
#include "VemraSDK/Network/WebClient/GameServerWebClient.h"

namespace Fablekit {

/// What sets one request apart once it is sent: how its reply is read, and what an error report says about it.
struct ServerRequest {
    using ResultTable = std::vector<std::pair<int, ClientResult>>;

    const char* Path;
    /// What each "result" of the reply means. Any other is reported and answered `Failed`.
    ResultTable Results{};
    /// Missing for a request that sends nothing.
    JsonNode SentData{};
    /// The member of the result entity that the caller gets; the whole entity when null.
    const char* PayloadKey = nullptr;
    /// The caller gets the payload with an unexpected result too.
    bool AlwaysHandsBack = false;
    bool LogsResult = false;
    /// The server's `Ok` is success, whatever the result.
    bool IgnoresResult = false;
    /// Only a listed result is answered; anything else goes without an answer, a report or a window.
    bool FailsSilently = false;
    /// It may change the balances, a girl's level, what the player owns or where a book's reader stands. A picture of
    /// the profile that is in flight meanwhile is taken again. When its reply leaves unsaid what the server did, or the
    /// server refuses for want of money or says that it was done before, the profile keeper reads the server's profile
    /// before the caller hears of it.
    bool ChangesProfile = false;
    /// The app held the thing as owned when it asked: the server's "owned" then leaves nothing in doubt.
    bool WasOwned = false;
    /// A change after whose doubtful reply the profile keeper reads nothing: its caller reads the profile itself, or it
    /// only marks what the reader has seen, which the next read brings.
    bool ReadsNoProfileWhenInDoubt = false;
    /// A change that the app applied before sending it, and counts on top of each picture until the reply.
    bool WasAppliedBeforeSending = false;
    /// It asks after an account that may have been deleted: the server's "another device's" answers
    /// `Error_UserNotFound`, without a report or a window.
    bool MayBeGone = false;
};

/// The results that families of requests have in common.
namespace ResultTables {

inline ServerRequest::ResultTable Plain() { return {{1, ClientResult::Success}}; }

inline ServerRequest::ResultTable OfUser() {
    return {{0, ClientResult::Error_UserNotFound}, {1, ClientResult::Success}};
}

inline ServerRequest::ResultTable Reward() {
    return {{0, ClientResult::Error_AlreadyRewarded}, {1, ClientResult::Success}};
}

inline ServerRequest::ResultTable Item() {
    return {
        {0, ClientResult::Error_NotEnoughCurrency}, {1, ClientResult::Success}, {2, ClientResult::Error_AlreadyOwned}};
}

} // namespace ResultTables

/// A form as an error report quotes it.
JsonNode AsSentData(const FormFields& form);

} // namespace Fablekit
