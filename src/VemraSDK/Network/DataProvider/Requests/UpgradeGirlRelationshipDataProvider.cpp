/*
 * Asks the server to raise a girl's relationship level, which may cost currency, and maps three
 * results.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::UpgradeGirlRelationship(PayloadAction action, const std::string& girlId) {
    if (girlId.empty())
        return Refuse(action, "UpgradeGirlRelationship: value is null");
    const FormFields form{{"girl_id", girlId}};
    // `ChangesProfile` matters for result 2 as well: when the server refuses for want of money,
    // the profile keeper reads the server's profile before the caller hears of it.
    const ServerRequest request{.Path = ApiPath::GirlRelationshipUpgrade,
                                .Results = {{0, ClientResult::Error_UserNotFound},
                                            {1, ClientResult::Success},
                                            {2, ClientResult::Error_NotEnoughCurrency}},
                                .SentData = AsSentData(form),
                                .ChangesProfile = true};
    WebClient()->PostUpgradeGirlRelationship(form,
                                             Await(_userUpgradeGirlRelationshipAction, std::move(action), request));
}

} // namespace Fablekit
