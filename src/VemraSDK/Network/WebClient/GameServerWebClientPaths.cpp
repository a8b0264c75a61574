/*
 * Binds each server call to its path in `ApiPath` and to one of three ways of sending.
 * `GetRequest` takes just the callback, `PostRequest` may also take form fields, and
 * `PostJsonRequest` takes a body that is already JSON text. The methods keep no state and check
 * nothing themselves: form, text and callback are handed on as they came. To add a call, pick the
 * helper by the body that the path expects.
 */
#include "VemraSDK/Network/ApiPath.h"
#include "VemraSDK/Network/WebClient/GameServerWebClient.h"

namespace Fablekit {

void GameServerWebClient::GetBooksList(const StatusAction& callback) { GetRequest(callback, ApiPath::BooksList); }

// Goes out through `GetRequest` in spite of its prefix, as does `PostClearUserServerData`, so
// neither has a form to fill.
void GameServerWebClient::PostAddDevResources(const StatusAction& callback) {
    GetRequest(callback, ApiPath::DevAddResources);
}

void GameServerWebClient::PostClearUserServerData(const StatusAction& callback) {
    GetRequest(callback, ApiPath::DevDelete);
}

// Takes no arguments beyond the callback, so whatever the call changes is reported only in the
// reply.
void GameServerWebClient::GetActivateSubscriptionCrystals(const StatusAction& callback) {
    GetRequest(callback, ApiPath::ActivateSubscriptionCrystals);
}

void GameServerWebClient::GetCheckUserConsent(const StatusAction& callback) {
    GetRequest(callback, ApiPath::CheckConsent);
}

void GameServerWebClient::GetUserGetCurrency(const StatusAction& callback) {
    GetRequest(callback, ApiPath::GetCurrency);
}

void GameServerWebClient::GetUserGetJackpotReward(const StatusAction& callback) {
    GetRequest(callback, ApiPath::GetJackpot);
}

void GameServerWebClient::GetUserInfo(const StatusAction& callback) { GetRequest(callback, ApiPath::GetUser); }

// Uses the `PostRequest` overload without a form, unlike the reads above, which go through
// `GetRequest`.
void GameServerWebClient::DeleteUserAccount(const StatusAction& callback) {
    PostRequest(callback, ApiPath::DeleteAccount);
}

// Passes an empty form explicitly, so this call takes the same overload as the purchases below,
// just with no fields.
void GameServerWebClient::PostUserGetFreeDailyReward(const StatusAction& callback) {
    PostRequest({}, callback, ApiPath::GetFreeDailyReward);
}

// From here down to `PostBodyUpdateRemoteConfig` the caller supplies the form. Field names and
// values are not looked at here, so a wrong or missing field shows up only in the server's answer.
void GameServerWebClient::PostBodyBuyAudioMessage(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::BuyAudioMessage);
}

void GameServerWebClient::PostBodyBuyChapter(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::BuyChapter);
}

// The three chapter purchases share one signature and differ only in path, so calling the wrong
// one compiles and sends the same form to another endpoint.
void GameServerWebClient::PostBodyBuyChapterForCrystals(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::BuyChapterForCrystals);
}

void GameServerWebClient::PostBodyBuyChapterForKeys(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::BuyChapterForKeys);
}

void GameServerWebClient::PostBodyBuyHead(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::BuyHead);
}

void GameServerWebClient::PostBodyBuyOption(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::BuyOption);
}

void GameServerWebClient::PostBodyBuyOutfit(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::BuyOutfit);
}

void GameServerWebClient::PostBodyBuyPhoto(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::BuyPhoto);
}

void GameServerWebClient::PostBodyUserCompleteLastChapter(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::CompleteLastChapter);
}

void GameServerWebClient::PostBodyOpenGirl(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::GirlOpen);
}

void GameServerWebClient::PostUpgradeGirlRelationship(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::GirlRelationshipUpgrade);
}

// The two "Discover" calls go to the `Open...` paths; the `Buy...` paths belong to the separate
// purchase methods above.
void GameServerWebClient::PostBodyDiscoverAudioMessage(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::OpenAudioMessage);
}

void GameServerWebClient::PostBodyDiscoverPhoto(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::OpenPhoto);
}

void GameServerWebClient::PostBodyUserResetBook(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::ResetBook);
}

void GameServerWebClient::PostBodyUserResetLastChapter(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::ResetLastChapter);
}

void GameServerWebClient::PostBodyUserRewardUser(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::RewardUser);
}

void GameServerWebClient::PostBodyUpdateRemoteConfig(const FormFields& form, const StatusAction& callback) {
    PostRequest(form, callback, ApiPath::UpdateRemoteConfig);
}

// From here on the body is text that the caller has already serialised. It is passed on unparsed,
// so malformed JSON is not noticed at this point.
void GameServerWebClient::PostBodyAcceptUserConsent(const std::string& json, const StatusAction& callback) {
    PostJsonRequest(json, callback, ApiPath::AcceptConsent);
}

void GameServerWebClient::PostBodyUserAddData(const std::string& json, const StatusAction& callback) {
    PostJsonRequest(json, callback, ApiPath::AddUserData);
}

// The result meant here is the roulette's, as the path shows.
void GameServerWebClient::PostBodySendResult(const std::string& json, const StatusAction& callback) {
    PostJsonRequest(json, callback, ApiPath::RouletteResults);
}

void GameServerWebClient::PostJsonUserSaveBookProgress(const std::string& json, const StatusAction& callback) {
    PostJsonRequest(json, callback, ApiPath::SaveBookProgress);
}

void GameServerWebClient::PostBodyUserStartBook(const std::string& json, const StatusAction& callback) {
    PostJsonRequest(json, callback, ApiPath::StartBook);
}

} // namespace Fablekit
