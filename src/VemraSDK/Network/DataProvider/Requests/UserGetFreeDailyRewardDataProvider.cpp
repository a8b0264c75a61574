/*
 * Claims the free daily reward; result 0 reads as already rewarded, and the claim may change the
 * balances.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::UserGetFreeDailyReward(PayloadAction action) {
    const ServerRequest request{
        .Path = ApiPath::GetFreeDailyReward, .Results = ResultTables::Reward(), .ChangesProfile = true};
    WebClient()->PostUserGetFreeDailyReward(Await(_userGetFreeDailyRewardAction, std::move(action), request));
}

} // namespace Fablekit
