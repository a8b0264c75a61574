/*
 * Posts a log of roulette results as encrypted text in one JSON member; an empty log is refused
 * and not sent.
 */
#include "Core/Helpers/EncryptionHelper.h"
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::SendRouletteResult(PayloadAction action, const JsonNode& results) {
    if (results.Count() == 0)
        return Refuse(action, "SendResult: input value is null");
    // The whole node is turned into text before encryption, so `SentData` below also quotes just
    // the encrypted form.
    const JsonObject body({{"log", EncryptionHelper::Encrypt(results.ToString())}});
    // Result 2 has its own error, so the caller can tell a mismatch in the moves from an unknown
    // user.
    const ServerRequest request{.Path = ApiPath::RouletteResults,
                                .Results = {{0, ClientResult::Error_UserNotFound},
                                            {1, ClientResult::Success},
                                            {2, ClientResult::Error_Roulette_Moves_Not_Equal}},
                                .SentData = body,
                                .ChangesProfile = true,
                                .ReadsNoProfileWhenInDoubt = true,
                                .WasAppliedBeforeSending = true};
    WebClient()->PostBodySendResult(body.ToFormattedString(), Await(_sendResultAction, std::move(action), request));
}

} // namespace Fablekit
