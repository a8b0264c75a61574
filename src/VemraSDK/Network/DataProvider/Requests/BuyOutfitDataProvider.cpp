/*
 * Sends the purchase of one outfit by its id and has the reply's result read through the shared
 * item table.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::BuyOutfit(PayloadAction action, const std::string& outfitId) {
    if (outfitId.empty())
        return Refuse(action, "BuyOutfit:One or more input values is null. outfitId=");
    const FormFields form{{"id", outfitId}};
    // Result 0 reads as too little currency, 1 as success and 2 as already owned.
    const ServerRequest request{.Path = ApiPath::BuyOutfit,
                                .Results = ResultTables::Item(),
                                .SentData = AsSentData(form),
                                .ChangesProfile = true};
    WebClient()->PostBodyBuyOutfit(form, Await(_buyOutfitAction, std::move(action), request));
}

} // namespace Fablekit
