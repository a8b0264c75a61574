/*
 * Sends the three kinds of chapter purchase through one function; they differ only in the web
 * client's method and the path. Sharing the slot means that a second purchase, of whichever kind,
 * replaces the callback of the first.
 */
#include "VemraSDK/Network/DataProvider/ServerRequest.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {

void GameServerDataProvider::BuyChapter(PayloadAction action, const std::string& chapterId) {
    SendChapterPurchase(std::move(action), chapterId, &GameServerWebClient::PostBodyBuyChapter, ApiPath::BuyChapter);
}

void GameServerDataProvider::BuyChapterForKeys(PayloadAction action, const std::string& chapterId) {
    SendChapterPurchase(std::move(action), chapterId, &GameServerWebClient::PostBodyBuyChapterForKeys,
                        ApiPath::BuyChapterForKeys);
}

void GameServerDataProvider::BuyChapterForCrystals(PayloadAction action, const std::string& chapterId) {
    SendChapterPurchase(std::move(action), chapterId, &GameServerWebClient::PostBodyBuyChapterForCrystals,
                        ApiPath::BuyChapterForCrystals);
}

void GameServerDataProvider::SendChapterPurchase(PayloadAction action, const std::string& chapterId, FormPost post,
                                                 const char* path) {
    if (chapterId.empty())
        return Refuse(action, "BuyChapter:One or more input values is null. chapterId=");
    const FormFields form{{"id", chapterId}};
    // Code 3 for a chapter that the device held as locked gives `Error_AlreadyOwned` with
    // `WasOwned` false, so the profile is read again. `WasOwned` is taken now, before sending,
    // because the reply has to be judged by what the device knew then.
    const ServerRequest request{.Path = path,
                                .Results = {{0, ClientResult::Error_NotEnoughKeys},
                                            {1, ClientResult::Success},
                                            {2, ClientResult::Success_ChapterIsFree},
                                            {3, ClientResult::Error_AlreadyOwned}},
                                .SentData = AsSentData(form),
                                .ChangesProfile = true,
                                .WasOwned = PlayerManager::Instance()->ChapterIsAvailable(chapterId)};
    // `post` is a pointer to a member function, so `std::invoke` applies it to the client.
    std::invoke(post, *WebClient(), form, Await(_buyChapterAction, std::move(action), request));
}

} // namespace Fablekit
