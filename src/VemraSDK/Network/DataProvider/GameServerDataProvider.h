#pragma once

#include "Platform/Base/Event.h"
#include "Platform/Base/JsonNode.h"
#include "VemraSDK/Generic/Singletons.h"
#include "VemraSDK/Network/ClientResult.h"

namespace Fablekit {

enum class GameServerStatus;
enum class SocialType;
class GameServerWebClient;
struct ServerRequest;

using ResultAction = std::function<void(ClientResult)>;
/// Also takes a piece of the reply, which is a missing node when the request failed.
using PayloadAction = std::function<void(ClientResult, const JsonNode&)>;

/// One operation for each request to the game server. Each kind of request has one slot for its callback: a newer
/// call replaces the older callback and gets both replies. A request that the device refuses is answered inside the
/// call. Maintenance, a ban, an account in use elsewhere and a network error answer `Failed` and open the error window.
class GameServerDataProvider : public SimpleSingletone<GameServerDataProvider> {
public:
    using StatusAction = std::function<void(GameServerStatus, const std::string&)>;
    /// Sends a request with the callback that reads its reply.
    using Send = std::function<void(const StatusAction&)>;

    // Sign-in, consent, the account and the profile

    /// Until it is answered, every other request fails at once. Hands back "player".
    void UserSocialAuth(SocialType socialType, const std::string& socialId, const std::string& socialEmail,
                        PayloadAction action);
    void CheckUserConsent(PayloadAction action);
    void AcceptUserConsent(ResultAction action, int versionConsent);
    void SendAdvertisingId(bool isRewarded, Action callback = {});
    void DeleteAccount(ResultAction action);
    /// Asks whether the server still holds the device's account: `Success` when it does, `Error_UserNotFound` when it
    /// no longer holds it as this device's.
    void UserCheckAccount(ResultAction action);
    /// The two developer actions fail silently: no report and no window.
    void ClearServerData(ResultAction action);
    void RequestResources(ResultAction action);
    /// Hands back "player".
    void UserGetInfo(PayloadAction action);
    void UserGetCurrency(PayloadAction action);
    void UpdateRemoteConfig(PayloadAction action, const std::optional<OrderedMap<std::string>>& config);
    void GetBooksList(PayloadAction action);

    // Reading progress

    void UserStartBook(ResultAction action, const std::string& bookId, const std::string& chapterId);
    void UserSaveBookProgress(ResultAction action, const std::string& json);
    void UserCompleteLastChapter(ResultAction action, const std::string& bookId, const std::string& chapterId);
    void UserResetBook(ResultAction action, const std::string& bookId);
    void UserResetLastChapter(PayloadAction action, const std::string& bookId);

    // Purchases and discoveries. The three chapter purchases share one slot.

    void BuyChapter(PayloadAction action, const std::string& chapterId);
    void BuyChapterForKeys(PayloadAction action, const std::string& chapterId);
    void BuyChapterForCrystals(PayloadAction action, const std::string& chapterId);
    void BuyOption(PayloadAction action, const std::string& optionId);
    void BuyHead(PayloadAction action, const std::string& headId);
    void BuyOutfit(PayloadAction action, const std::string& outfitId);
    void BuyPhoto(PayloadAction action, const std::string& photoId);
    void BuyAudioMessage(PayloadAction action, const std::string& audioId);
    void DiscoverPhoto(PayloadAction action, const std::string& photoId);
    void DiscoverAudioMessage(PayloadAction action, const std::string& id);
    void OpenGirl(PayloadAction action, const std::string& girlId);
    void UpgradeGirlRelationship(PayloadAction action, const std::string& girlId);

    // Rewards and the slot machine

    void UserRewardUser(PayloadAction action, const std::string& rewardId);
    void UserGetFreeDailyReward(PayloadAction action);
    void ActivateSubscriptionCrystals(PayloadAction action);
    /// Hands back "player".
    void UserGetJackpotReward(PayloadAction action);
    /// `results` is the array of the moves played.
    void SendRouletteResult(PayloadAction action, const JsonNode& results);

private:
    using FormPost = void (GameServerWebClient::*)(const OrderedMap<std::string>&, const StatusAction&);

    static Ref<GameServerWebClient> WebClient();
    /// Puts the action into the slot, and makes the web client's callback, which reads the reply and answers whatever
    /// the slot holds by then.
    static StatusAction Await(PayloadAction& slot, PayloadAction action, ServerRequest request);
    static StatusAction Await(ResultAction& slot, ResultAction action, ServerRequest request);
    /// For a request whose reply is a picture of the profile, the balances or the whole: the slot hears only of a
    /// picture that the profile keeper can trust.
    static void AwaitPicture(PayloadAction& slot, PayloadAction action, const ServerRequest& request, const Send& send);
    /// Answers a call whose input is missing. The request's slot keeps its callback.
    static void Refuse(const PayloadAction& action, const std::string& warning);
    static void Refuse(const ResultAction& action, const std::string& warning);

    void SendChapterPurchase(PayloadAction action, const std::string& chapterId, FormPost post, const char* path);

    PayloadAction _userSocialAuthAction;
    PayloadAction _checkUserConsentAction;
    ResultAction _acceptUserConsentAction;
    ResultAction _userSendAdvertisingIdAction;
    ResultAction _deleteAccountAction;
    ResultAction _userCheckAccountAction;
    ResultAction _clearServerDataAction;
    ResultAction _requestResourcesAction;
    PayloadAction _getUserInfoAction;
    PayloadAction _userGetCurrencyAction;
    PayloadAction _updateRemoteConfigAction;
    PayloadAction _getBookList;
    ResultAction _userStartBookAction;
    ResultAction _userSaveBookProgressAction;
    ResultAction _userCompleteLastChapterAction;
    ResultAction _userResetBookAction;
    PayloadAction _userResetLastChapterAction;
    PayloadAction _buyChapterAction;
    PayloadAction _buyOptionAction;
    PayloadAction _buyHeadAction;
    PayloadAction _buyOutfitAction;
    PayloadAction _buyPhotoAction;
    PayloadAction _buyAudioMessageAction;
    PayloadAction _discoverPhotoAction;
    PayloadAction _discoverAudioMessageAction;
    PayloadAction _openGirlAction;
    PayloadAction _userUpgradeGirlRelationshipAction;
    PayloadAction _userRewardUserAction;
    PayloadAction _userGetFreeDailyRewardAction;
    PayloadAction _activateSubscriptionCrystalsAction;
    PayloadAction _userGetJackpotRewardAction;
    PayloadAction _sendResultAction;
};

} // namespace Fablekit
