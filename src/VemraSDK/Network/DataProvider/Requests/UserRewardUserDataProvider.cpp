/*
 * Claims one reward by its id; an empty id is refused before a request is made.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::UserRewardUser(PayloadAction action, const std::string& rewardId) {
    if (rewardId.empty())
        return Refuse(action, "UserRewardUser:One or more input values is null. rewardId=");
    const FormFields form{{"id", rewardId}};
    // Result 0 of the reward table reads as already rewarded, so a repeated claim can be told from
    // a new one.
    const ServerRequest request{.Path = ApiPath::RewardUser,
                                .Results = ResultTables::Reward(),
                                .SentData = AsSentData(form),
                                .ChangesProfile = true};
    WebClient()->PostBodyUserRewardUser(form, Await(_userRewardUserAction, std::move(action), request));
}

} // namespace Fablekit
