/*
 * Reports the opening of one audio message by its id; an empty id is refused before anything is
 * sent.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"

namespace Fablekit {

void GameServerDataProvider::DiscoverAudioMessage(PayloadAction action, const std::string& id) {
    if (id.empty())
        return Refuse(action, "DiscoverAudioMessage:One or more input values is null. id=");
    const FormFields form{{"id", id}};
    // Results 0 and 2 both read as already owned, so only 1 counts as a first discovery. After a
    // doubtful reply the profile keeper reads nothing.
    const ServerRequest request{.Path = ApiPath::OpenAudioMessage,
                                .Results = {{0, ClientResult::Error_AlreadyOwned},
                                            {1, ClientResult::Success},
                                            {2, ClientResult::Error_AlreadyOwned}},
                                .SentData = AsSentData(form),
                                .ChangesProfile = true,
                                .ReadsNoProfileWhenInDoubt = true};
    WebClient()->PostBodyDiscoverAudioMessage(form, Await(_discoverAudioMessageAction, std::move(action), request));
}

} // namespace Fablekit
