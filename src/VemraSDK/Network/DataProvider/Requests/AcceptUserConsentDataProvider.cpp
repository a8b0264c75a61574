/*
 * Posts the accepted consent version as a JSON body and answers with the result alone. The same
 * object is kept as sent data for the error report.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::AcceptUserConsent(ResultAction action, int versionConsent) {
    const JsonObject body({{"consent_version", versionConsent}});
    const ServerRequest request{.Path = ApiPath::AcceptConsent, .Results = ResultTables::Plain(), .SentData = body};
    WebClient()->PostBodyAcceptUserConsent(body.ToString(),
                                           Await(_acceptUserConsentAction, std::move(action), request));
}

} // namespace Fablekit
