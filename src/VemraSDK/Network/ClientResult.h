/*
 * Defines the outcomes that callers of the data provider receive, with a printable name for each.
 * These numbers are not the server's `result` codes: each request translates the codes through its
 * own table. Code 0, for example, becomes `Error_NotEnoughKeys` for a chapter purchase but
 * `Error_NotAvailable` for the subscription crystals.
 */
#pragma once

#include "Platform/Base/EnumNames.h"

namespace Fablekit {

/// What a request to the game server came to.
enum class ClientResult {
    // Also stands for a refused input, a failed server status and a code that the request's table
    // lacks.
    Failed = 0,
    Success = 1,
    Error_AlreadyOwned = 2,
    Error_AlreadyRewarded = 3,
    Error_BookWasNotStarted = 4,
    Error_NotEnoughCurrency = 6,
    Error_NotEnoughKeys = 7,
    Error_NotEnoughKeysForRestartChapter = 8,
    Error_UserNotFound = 10,
    Error_NotAvailable = 14,
    Success_BookComplete = 15,
    Success_ChapterComplete = 16,
    Success_ChapterIsFree = 17,
    Success_ProgressWasClearedForBook = 18,
    Success_ProgressWasClearedForChapter = 19,
    Success_StartNewBook = 20,
    Success_RegistrationComplete = 21,
    Error_ActualConsentNotAccepted = 27,
    Error_JackpotNotReady = 34,
    Error_Roulette_Moves_Not_Equal = 35,
};

// The unnamed parameter only selects the overload for this enumeration. The values have gaps, such
// as 5 and 9, so each row pairs a value with its name instead of relying on position. A new
// enumerator needs a row too.
constexpr auto NameTable(ClientResult) {
    using enum ClientResult;
    return std::to_array<EnumName<ClientResult>>({
        {Failed, "Failed"},
        {Success, "Success"},
        {Error_AlreadyOwned, "Error_AlreadyOwned"},
        {Error_AlreadyRewarded, "Error_AlreadyRewarded"},
        {Error_BookWasNotStarted, "Error_BookWasNotStarted"},
        {Error_NotEnoughCurrency, "Error_NotEnoughCurrency"},
        {Error_NotEnoughKeys, "Error_NotEnoughKeys"},
        {Error_NotEnoughKeysForRestartChapter, "Error_NotEnoughKeysForRestartChapter"},
        {Error_UserNotFound, "Error_UserNotFound"},
        {Error_NotAvailable, "Error_NotAvailable"},
        {Success_BookComplete, "Success_BookComplete"},
        {Success_ChapterComplete, "Success_ChapterComplete"},
        {Success_ChapterIsFree, "Success_ChapterIsFree"},
        {Success_ProgressWasClearedForBook, "Success_ProgressWasClearedForBook"},
        {Success_ProgressWasClearedForChapter, "Success_ProgressWasClearedForChapter"},
        {Success_StartNewBook, "Success_StartNewBook"},
        {Success_RegistrationComplete, "Success_RegistrationComplete"},
        {Error_ActualConsentNotAccepted, "Error_ActualConsentNotAccepted"},
        {Error_JackpotNotReady, "Error_JackpotNotReady"},
        {Error_Roulette_Moves_Not_Equal, "Error_Roulette_Moves_Not_Equal"},
    });
}

} // namespace Fablekit
