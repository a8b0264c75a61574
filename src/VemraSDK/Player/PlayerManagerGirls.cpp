/*
 * Answers questions about the girls in the player's profile and sells their next relationship
 * level. The lookups return shared pointers into the profile, so a change made through one is seen
 * by the other methods. UpgradeGirlRelationship checks level and money locally, asks the server,
 * and lets GiveGirlLevel take the cost and hand out the reward once the server agrees.
 */
#include "Platform/Base/Math.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Network/DataProvider/GameServerDataProvider.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Player/RequestOverlay.h"

namespace Fablekit {

namespace {

// False at the top level, where no next level exists. Money equal to the cost is enough: 100 pays
// for a cost of 100, 99 does not.
bool CanAffordNextLevel(const PlayerEntity& player, const GirlRelationshipData& girl) {
    return girl.NextLevel() && player.Money >= girl.NextLevel()->Cost;
}

} // namespace

// Gives nullptr for an unknown id, so callers must test the result before using it.
std::shared_ptr<GirlRelationshipData> PlayerManager::GetGirlRelationshipData(const std::string& girlId) const {
    const auto& girls = Player()->GirlRelationships;
    const auto girl = std::ranges::find(girls, girlId, &GirlRelationshipData::Id);
    return girl == girls.end() ? nullptr : *girl;
}

std::vector<std::shared_ptr<GirlRelationshipData>> PlayerManager::GetGirlsByBook(const std::string& bookId) const {
    // The girls are compared by base book id, so the id given is mapped to its base before the
    // search.
    const std::string baseBookId = Player()->BaseBookId(bookId);
    // This copies the list, so the erasing below leaves the profile whole. The pointers in the
    // copy still lead to the profile's own girls.
    auto girls = Player()->GirlRelationships;
    std::erase_if(girls, [&](const auto& girl) { return girl->BookId != baseBookId; });
    return girls;
}

bool PlayerManager::IsGirlOpenned(const std::string& girlId) const {
    const auto girl = GetGirlRelationshipData(girlId);
    return girl && girl->IsAvailable;
}

void PlayerManager::OpenGirl(const std::string& girlId) {
    if (const auto girl = GetGirlRelationshipData(girlId))
        girl->IsAvailable = true;
}

bool PlayerManager::IsAnyGirlAvailable() const {
    // With a RouletteType of 0 the answer is false even if some girl is open.
    return Player()->RouletteType != 0 &&
           std::ranges::any_of(Player()->GirlRelationships, &GirlRelationshipData::IsAvailable);
}

int PlayerManager::GetGirlUpgradePrice(const std::string& girlId) const {
    const auto girl = GetGirlRelationshipData(girlId);
    return girl ? GetGirlUpgradePrice(*girl) : 0;
}

// A result of 0 means that there is no further level to buy, not that the next one is free. The
// overload by id also gives 0 for an unknown girl.
int PlayerManager::GetGirlUpgradePrice(const GirlRelationshipData& relationshipData) const {
    const GirlLevelData* level = relationshipData.NextLevel();
    return level ? level->Cost : 0;
}

bool PlayerManager::GirlUpgradeAvailable(const std::string& girlId) const {
    const auto girl = GetGirlRelationshipData(girlId);
    return girl && CanAffordNextLevel(*Player(), *girl);
}

// This overload also demands that the girl is open, on top of the money check.
bool PlayerManager::GirlUpgradeAvailable(const GirlRelationshipData& relationshipData) const {
    return relationshipData.IsAvailable && CanAffordNextLevel(*Player(), relationshipData);
}

void PlayerManager::UpgradeGirlRelationship(std::shared_ptr<GirlRelationshipData> girl, UnlockAction rewardHandler) {
    if (!girl)
        return Invoke(rewardHandler, UnlockStatus::Failure);
    if (!girl->NextLevel())
        return Invoke(rewardHandler, UnlockStatus::Already);
    if (!CanAffordNextLevel(*Player(), *girl))
        return Invoke(rewardHandler, UnlockStatus::NotEnoughCurrency);

    RequestOverlay::ShowInvisible();
    const auto onReply = [=, this](ClientResult result, const JsonNode&) {
        auto status =
            result == ClientResult::Error_NotEnoughCurrency ? UnlockStatus::NotEnoughCurrency : UnlockStatus::Failure;
        // The next level is checked again because the girl may have changed while the request was
        // out. If none is left, even a Success reply is reported as Failure and nothing is
        // charged.
        if (result == ClientResult::Success && girl->NextLevel()) {
            GiveGirlLevel(*girl, *girl->NextLevel());
            status = UnlockStatus::Success;
        }
        RequestOverlay::Hide();
        Invoke(rewardHandler, status);
    };
    GameServerDataProvider::Instance()->UpgradeGirlRelationship(onReply, girl->Id);
}

void PlayerManager::GiveGirlLevel(GirlRelationshipData& girl, const GirlLevelData& level) {
    // The caller picked the level before this step, so the cost and reward below belong to the
    // level just bought, not to the one after it.
    ++girl.CurrentLevel;
    // A cost of 250 goes in as -250, so the balance, the analytics and the money event are handled
    // as for any other change.
    IncrementMoney(Negated(level.Cost), CurrencyAccrualType::GirlUpgrade);
    AnalyticsHelper::InAppPurchases(girl.Id, InAppPurchasesType::girl_upgrade, level.Cost);
    AnalyticsHelper::SendGirlUpgrade(girl);

    if (level.RewardType == GirlUpgradeRewardType::story) {
        Player()->AvailableChapters.push_back(level.RewardId);
    } else if (level.RewardType == GirlUpgradeRewardType::photo) {
        // A photo given as a reward joins both lists, as a bought one does. Reward types other
        // than story and photo add nothing here.
        Player()->AvailablePhotos.push_back(level.RewardId);
        Player()->DiscoveredPhotos.push_back(level.RewardId);
        AnalyticsHelper::DiscoverPhoto(level.RewardId, PhotoAccrualType::girl_upgrade);
    }
}

} // namespace Fablekit
