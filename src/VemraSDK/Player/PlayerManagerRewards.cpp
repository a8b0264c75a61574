/*
 * Claims rewards from the server and credits them to the player. A claimed daily reward is
 * credited in two steps: GetFreeDailyReward leaves a mark, and CreditFreeDailyReward uses it up.
 * Crystals are added through IncrementCrystals, so its analytics and events apply.
 */
#include "Core/Tools/VemraLogger.h"
#include "VemraSDK/BookAnalytics/AnalyticsTypes.h"
#include "VemraSDK/Network/DataProvider/GameServerDataProvider.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {

void PlayerManager::RewardPlayer(const std::string& id, UnlockAction rewardHandler) {
    if (Player()->Rewards.Contains(id))
        return Invoke(rewardHandler, UnlockStatus::Already);
    const auto onReply = [=, this](ClientResult result, const JsonNode&) {
        // The server's profile, read after a reply that was lost, may hold it.
        if (result != ClientResult::Success)
            return Invoke(rewardHandler,
                          Player()->Rewards.Contains(id) ? UnlockStatus::Already : UnlockStatus::Failure);
        Player()->Rewards.push_back(id);
        Invoke(rewardHandler, UnlockStatus::Success);
    };
    GameServerDataProvider::Instance()->UserRewardUser(onReply, id);
}

void PlayerManager::GetFreeDailyReward(Action onSuccess, Action onFailure) {
    GameServerDataProvider::Instance()->UserGetFreeDailyReward([=, this](ClientResult result, const JsonNode& reply) {
        // Error_AlreadyRewarded also brings balances, which are read, though the caller still gets
        // onFailure.
        if (result == ClientResult::Success || result == ClientResult::Error_AlreadyRewarded)
            ReadAwardResponce(reply);
        if (result == ClientResult::Success)
            _dailyRewardPictures = _news.PicturesTaken();
        Invoke(result == ClientResult::Success ? onSuccess : onFailure);
    });
}

void PlayerManager::CreditFreeDailyReward(int crystals) {
    // The exchange empties the mark, so a second call credits nothing. The crystals are added only
    // if no picture was taken since the claim: a mark of 4 matches 4 but not 5.
    if (std::exchange(_dailyRewardPictures, std::nullopt) == _news.PicturesTaken())
        IncrementCrystals(crystals, CurrencyAccrualType::Daily);
}

void PlayerManager::CheckSubscriptionCrystalReward(Action onSuccess, Action onFailure) {
    GameServerDataProvider::Instance()->ActivateSubscriptionCrystals([=, this](ClientResult result, const JsonNode&) {
        VemraLogger::Log("callback call result=" + NameOf(result));
        if (result != ClientResult::Success)
            return Invoke(onFailure);
        // The Subscription type is not among those multiplied for VIP players, so the amount is
        // credited as it stands.
        IncrementCrystals(Player()->SubscriptionCrystals, CurrencyAccrualType::Subscription);
        // Cleared after the credit, so that a repeated call would add 0, which IncrementCrystals
        // ignores.
        Player()->SubscriptionCrystals = 0;
        Invoke(onSuccess);
    });
}

} // namespace Fablekit
