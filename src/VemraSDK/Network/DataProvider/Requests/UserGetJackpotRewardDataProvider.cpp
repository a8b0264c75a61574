/*
 * Claims the jackpot and hands the caller the `player` member of the result.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::UserGetJackpotReward(PayloadAction action) {
    // Though sent as a GET, this pays out, hence `ChangesProfile`. After a doubtful reply the
    // profile keeper reads nothing.
    const ServerRequest request{.Path = ApiPath::GetJackpot,
                                .Results = {{0, ClientResult::Error_UserNotFound},
                                            {1, ClientResult::Success},
                                            {2, ClientResult::Error_JackpotNotReady}},
                                .PayloadKey = "player",
                                .ChangesProfile = true,
                                .ReadsNoProfileWhenInDoubt = true};
    WebClient()->GetUserGetJackpotReward(Await(_userGetJackpotRewardAction, std::move(action), request));
}

} // namespace Fablekit
