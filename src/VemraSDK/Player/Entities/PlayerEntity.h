#pragma once

#include "Platform/Base/Math.h"
#include "Platform/Base/OrderedMap.h"
#include "VemraSDK/Player/Entities/GirlRelationshipData.h"
#include "VemraSDK/Player/Entities/StorySaveDataEntity.h"

#include <deque>
#include <optional>

namespace Fablekit {

enum class SlotChipType;
enum class CurrencyType;
struct SlotRouletteMove;

enum class PlayerIdfaStatus { None, IdfaSend, IdfaDenied, TrackingDisabled };
enum class PlayerIdfaRewardStatus { None, WaitingReward, Rewarded };

/// Chips to collect in the slot machine, and the prize. All zero means no quest.
struct SlotQuest {
    SlotChipType QuestTargetChip{};
    int TargetCount = 0;
    CurrencyType RewardType{};
    int RewardCount = 0;

    bool operator==(const SlotQuest&) const = default;
};

struct SlotJackpotReward {
    int Crystals = 0;
    int Money = 0;
    int Keys = 0;
    int Energy = 0;
};

/// What advertisements pay, and how many may be watched in a day.
struct AdRewardsEntity {
    const int AdDailyReward;
    const int AdDailyCount;
    const int FinishChapterReward;
};

/// Reading saves by book id.
using BookSaves = OrderedMap<std::shared_ptr<StorySaveDataEntity>>;

/// The player's profile as the game server keeps it. Every profile read overwrites it; in between, the app only
/// mirrors what the server has confirmed. Nothing refills on the device: the dates are there for the countdowns.
struct PlayerEntity {
    std::string UserId;
    std::string DeviceId;
    std::string FacebookId;
    std::string GoogleId;
    std::string AppleId;
    std::string FacebookEmail;
    std::string GoogleEmail;
    std::string AppleEmail;
    IdList UsedDevices;

    int Keys = 0;
    int Crystals = 0;
    int Money = 0;
    int Energy = 0;

    int JackpotPieces = 0;
    SlotQuest CurrentSlotQuest;
    int SlotQuestProgress = 0;
    /// UTC.
    DateTime SlotQuestEndDate;
    int AdEnergyCount = 0;
    std::vector<std::shared_ptr<GirlRelationshipData>> GirlRelationships;
    /// Decided by the server; each spin takes the front one.
    std::deque<std::shared_ptr<SlotRouletteMove>> RouletteMoves;

    std::string LastBookId;
    IdList AvailableChapters;
    IdList AvailableOptions;
    IdList AvailableClothes;
    IdList AvailableHeads;
    IdList AvailablePhotos;
    IdList DiscoveredPhotos;
    IdList AvailableAudioMessages;
    IdList DiscoveredAudioMessages;
    /// Story rewards already claimed.
    IdList Rewards;
    IdList FinishedChapters;

    /// When the free daily reward and the free keys are next due, in local time.
    DateTime NextUpdate;
    DateTime NextKeysUpdate;
    /// UTC.
    DateTime NextEnergyUpdate;
    /// The slot machine's variant; 0 when the player has none.
    int RouletteType = 0;
    int CompletedTutorialType = 0;
    int AvailableDailyFreeReward = 0;
    int DailyAdsWatchedCount = 0;

    BookSaves Books;
    /// The saves of mini-stories, which only the device keeps.
    BookSaves MiniBooks;

    int OfferwallCrystals = 0;
    int OfferwallEnergy = 0;
    bool Vip = false;
    /// The VIP's daily amounts that wait to be claimed.
    int SubscriptionCrystals = 0;
    int SubscriptionEnergy = 0;
    int SubscriptionMultiplier = 0;
    int InterruptTime = 0;
    int InterruptAdsTime = 0;
    int64_t InterruptStopTime = 0;
    int AddSocialReward = 0;
    /// Lower case.
    std::string Country;
    PlayerIdfaStatus IdfaStatus = PlayerIdfaStatus::None;
    PlayerIdfaRewardStatus IdfaRewardStatus = PlayerIdfaRewardStatus::None;
    bool LanguageChangeAvailable = false;
    /// The energy of a full bar.
    int BaseEnergy = 0;
    int JackpotPieceTarget = 0;
    SlotJackpotReward JackpotReward;
    /// From a book's id to the id of the variant that is shown in its place.
    OrderedMap<std::string> BookVariants;
    int MinistoriesCost = 0;
    int MinistoriesSale = 0;
    int ABTestMinistoriesCost = 0;
    int ABTestMinistoriesSale = 0;
    std::shared_ptr<const Fablekit::AdRewardsEntity> AdRewardsEntity;

    /// May be negative; 0 without an `AdRewardsEntity`.
    int AvailableDailyAdsCount() const;
    void ChangeEnergy(int changeAmount) { Energy = SaturatingAdd(Energy, changeAmount); }
    bool IsJackpotAvailable() const { return JackpotPieces >= JackpotPieceTarget; }
    /// The book that a variant stands for; any other id as it is.
    std::string BaseBookId(const std::string& bookId) const;
    std::string ToString() const;
};

} // namespace Fablekit
