#pragma once

#include "Platform/Base/Event.h"
#include "Platform/Base/JsonNode.h"
#include "VemraSDK/Generic/Singletons.h"
#include "VemraSDK/Network/ClientResult.h"
#include "VemraSDK/Player/BookSaveQueue.h"
#include "VemraSDK/Player/Entities/PlayerEntity.h"
#include "VemraSDK/Player/PlayerTypes.h"
#include "VemraSDK/Player/ProfileNews.h"

#include <set>

namespace Fablekit {

enum class CurrencyAccrualType;
enum class SocialType;
struct BookEntity;

using UnlockAction = std::function<void(UnlockStatus)>;

/// The keeper of the player's profile. It reads the profile from the server's replies, spends, unlocks and saves
/// through the server, keeps the saves of mini-stories on the device, and tells the views what has changed.
/// Every callback may be empty.
class PlayerManager : public SimpleSingletone<PlayerManager> {
public:
    /// The part id of a save that stands at the start of its chapter.
    static constexpr const char* PART_DEFAULT = "__default";

    /// These four carry the change, not the new balance.
    Event<int> onPlayersKeysUpdate;
    Event<int> onPlayerCrystalsUpdate;
    Event<int> onPlayerMoneyUpdate;
    Event<int> onPlayerEnergyUpdate;
    /// The balances were replaced by the server's.
    Event<> onPlayerCurrencySilentUpdate;
    /// The whole profile has been replaced by the server's.
    Event<> onPlayerProfileRead;
    /// A currency check has brought the keys, crystals, money and energy.
    Event<> onPlayerCurrencyRead;
    Event<> PhotoWasBought;
    Event<> PhotoWasDiscovered;
    Event<> AudioMessageWasBought;
    Event<> AudioMessageWasDiscovered;
    Event<> PlayerBooksDataWasChanged;
    Event<> PlayerVipStatusWasChanged;
    Event<> PlayerVipInfoWasVerified;

    // The profile's life

    /// Throws before the first login attempt. Do not keep the pointer: a login replaces the profile.
    PlayerEntity* Player() const;
    bool HasPlayer() const { return _player != nullptr; }
    /// Starts over with an empty profile.
    void Instantiate();
    /// Reads the server's "player" object. Answers false when it is unusable; the caller then shows its error message.
    bool Initialize(const JsonNode& json);
    /// Forgets the login, the profile and the saves of mini-stories.
    void EraseSocial();
    void SetSocialId(SocialType socialType, const std::string& socialId);
    SocialType LastSocialType() const;
    /// Leaves the listeners of money, energy and media.
    void RemoveAllListenersForEvents();
    /// Orders the changes that requests make against the server's pictures of the profile.
    ProfileNews& News() { return _news; }

    // Balances. None is ever clamped: callers check before they spend.

    /// Multiplies a VIP's awards and daily rewards.
    void IncrementCrystals(int delta, CurrencyAccrualType accrualType);
    void IncrementKeys(int delta);
    void IncrementMoney(int delta, CurrencyAccrualType accrualType);
    void IncrementEnergy(int delta, CurrencyAccrualType accrualType);
    int GetActiveMultiplierForVip() const;
    void SetUserVip(const std::string& vipId);
    /// Answers false when the reply is unusable.
    bool UpdateJackpotCurrency(const JsonNode& json);
    /// Replaces the balances by the server's.
    void CheckCurrency(Action onSuccess = {}, Action onFailure = {});
    /// Reads the server's profile, for a request whose reply left unsaid what the server did or that the server
    /// refused for want of money, and then calls `then`. A read that fails ends at the network message, whose Retry
    /// reads again: `then` runs only after a read that succeeded. The bar hears of the balances, and the library and
    /// the book card of the books.
    void ReadProfileAgain(Action then);

    // Books and reading progress

    bool IsFirstLaunchHistoryById(const std::string& id) const { return !GetBookSaveData(id); }
    /// The stored save itself; null when the book was never started.
    std::shared_ptr<StorySaveDataEntity> GetBookSaveData(const std::string& bookId) const;
    bool ChapterIsAvailable(const std::string& id) const { return Player()->AvailableChapters.Contains(id); }
    int GetMinistoriesSale() const { return Player()->MinistoriesSale; }
    BookState GetBookState(const std::string& bookId, const std::string& chapterId) const;

    /// Answers `SuccessFree` for a chapter that is free or already owned.
    void UnlockChapter(std::string bookId, std::string chapterId, UnlockAction action);
    void StartBook(std::string bookId, std::string chapterId, Action onSuccess, Action onFailure);
    void MakeDefaultDataForBook(const std::string& id, const StorySaveDataEntity& save);
    /// Dates the save and sends it. One save is in flight at a time: of those asked for meanwhile, the latest of each
    /// book is sent afterwards, and every caller is answered. When one fails, the book's stored save outlives new
    /// logins and profile reads until the server accepts a save of the book, unless the server's copy is newer.
    void SaveBookProgress(std::string id, StorySaveDataEntity& save, Action onSuccess, Action onFailure);
    /// Stores the reading that the server has not heard of yet; like a failed save, it outlives new logins and
    /// profile reads until the server accepts a save of the book, unless the server's copy is newer.
    void LocalSaveBookProgress(const std::string& id, const StorySaveDataEntity& save);
    void MakeChose(const std::string& bookId, const std::string& optionId);
    void RemoveOptionsForChapter(const std::string& bookId, const std::string& chapterId);
    /// On success the request overlay stays up, for the caller's own save.
    void CompleteChapter(std::string bookId, Action onSuccess, Action onFailure);
    /// Moves the save on to the next chapter, unless that must be bought first.
    void SaveChapterIsComplete(std::string bookId, Action onSuccess, Action onFailure);
    /// Calls `onClearBook` in place of `onSuccess` when the whole save went.
    void ResetLastChapter(std::string bookId, Action onSuccess, Action onFailure, Action onClearBook);
    void ResetBook(std::string id, Action onSuccess, Action onFailure);

    // Purchases with crystals. The caller deducts the price, on `Success` only. An item that the profile read after a
    // lost reply lists as owned is answered `Already`.

    void UnlockOption(const std::string& id, UnlockAction rewardHandler);
    void UnlockHair(const std::string& id, UnlockAction rewardHandler);
    void UnlockOutfit(const std::string& id, UnlockAction rewardHandler);
    void UnlockPhoto(const std::string& bookId, const std::string& photoId, UnlockAction rewardHandler);
    void UnlockAudioMessage(const BookEntity& book, const std::string& audioId, UnlockAction rewardHandler);
    void DiscoverPhoto(const std::string& id);
    void DiscoverAudioMessage(const std::string& id);
    bool OptionIsAvailable(const std::string& id) const { return Player()->AvailableOptions.Contains(id); }
    /// In a mini-story every outfit and hairstyle is available.
    bool OutfitIsAvailable(const std::string& id) const;
    bool HeadIsAvailable(const std::string& id) const;
    MediaStatus GetPhotoStatus(const std::string& id) const;
    MediaStatus GetAudioStatus(const std::string& id) const;

    // Rewards. The caller credits the story reward.

    void RewardPlayer(const std::string& id, UnlockAction rewardHandler);
    void GetFreeDailyReward(Action onSuccess, Action onFailure);
    /// Credits the daily reward that was claimed last, once the reader has seen it, unless a picture of the profile
    /// taken in since the claim holds it.
    void CreditFreeDailyReward(int crystals);
    void CheckSubscriptionCrystalReward(Action onSuccess, Action onFailure);

    // Girls. The records are the profile's own; an unknown girl is not open, has no price and cannot be upgraded.

    std::shared_ptr<GirlRelationshipData> GetGirlRelationshipData(const std::string& girlId) const;
    std::vector<std::shared_ptr<GirlRelationshipData>> GetGirlsByBook(const std::string& bookId) const;
    bool IsGirlOpenned(const std::string& girlId) const;
    void OpenGirl(const std::string& girlId);
    bool IsAnyGirlAvailable() const;
    int GetGirlUpgradePrice(const std::string& girlId) const;
    int GetGirlUpgradePrice(const GirlRelationshipData& relationshipData) const;
    /// By id it does not matter whether she has been met; by record it does.
    bool GirlUpgradeAvailable(const std::string& girlId) const;
    bool GirlUpgradeAvailable(const GirlRelationshipData& relationshipData) const;
    /// Deducts the money itself.
    void UpgradeGirlRelationship(std::shared_ptr<GirlRelationshipData> girl, UnlockAction rewardHandler);

    // Questions about the profile

    bool IsSlotQuestComplete() const;
    bool IsTutorialComplete() const;
    bool IsAdsRoulette() const;
    /// Both leave mini-stories out and put the latest save first.
    std::vector<std::string> GetSortedNotCompletedBooks() const;
    std::vector<std::string> GetSortedCompletedBooks() const;
    bool IsAllBooksOpened() const;
    bool IsMediumBooksOpened() const;

private:
    struct ItemKind;

    static constexpr const char* LOCAL_SAVE_KEY = "LOCAL_SAVE";

    void LoadMiniBooksSaveData();
    void WriteLocalSave();
    std::vector<std::string> SortBooksBySaveDate(bool complete) const;

    void PureIncrementGems(int delta);
    /// Announces the server's balance without storing it.
    void CallEventsNeedUpdateKeys(int newValue);
    bool ReadCurrencyResponce(const JsonNode& json);
    bool ReadAwardResponce(const JsonNode& json);
    bool ReadBalances(void (*parse)(PlayerEntity&, const JsonNode&), const JsonNode& json);

    BookSaves& SavesOf(const std::string& bookId) const;
    void StoreCopy(const std::string& bookId, const StorySaveDataEntity& save);
    /// To be called whenever the device changes or removes a stored save.
    void StoredSaveChanged(const std::string& bookId);
    void SaveWasAccepted(const std::string& bookId, const StorySaveDataEntity* save);
    /// Keeps the save, and the reading after it, until the server accepts one of the book's saves.
    void SaveWasRefused(const std::string& bookId, const StorySaveDataEntity* save);
    /// The stored saves that the server has not heard of.
    BookSaves UnsentSaves() const;
    /// After a profile read, puts them back in place of the server's older copies.
    void RestoreUnsentSaves(const BookSaves& unsent);
    void SendBookAnalytics(const std::string& bookId) const;

    void UnlockChapterAction(const std::string& bookId, const std::string& chapterId, ClientResult result,
                             const UnlockAction& action);
    void ChapterWasBought(const std::string& bookId, const std::string& chapterId, const UnlockAction& action);
    void StartBook_Request(const std::string& bookId, const std::string& chapterId, Action onSuccess, Action onFailure);
    bool AddLastChapterToCompleted(const std::string& bookId, bool completeBook);
    void ToNextChapter(const std::string& bookId, Action onSuccess, Action onFailure, const std::string& nextChapter);
    void SaveAsCompletedOnly(const std::string& bookId, Action onSuccess, Action onFailure,
                             const std::string& nextChapter);
    /// The common start of both restarts. `request` runs for a book that the server keeps, once its saves are sent.
    void BeginRestart(const std::string& bookId, const Action& onCleared, const Action& onFailure, Action request);
    void ClearBook(const std::string& bookId, const Action& onCleared, const Action& onFailure);
    void ClearChapter(const std::string& bookId, StorySaveDataEntity& save, const JsonNode& reply,
                      const Action& onSuccess);

    void Buy(const ItemKind& kind, const std::string& id, int cost, UnlockAction rewardHandler);
    UnlockStatus RecordPurchase(const ItemKind& kind, const std::string& id, int cost, ClientResult result);
    void GiveGirlLevel(GirlRelationshipData& girl, const GirlLevelData& level);

    std::unique_ptr<PlayerEntity> _player;
    ProfileNews _news;
    /// The count of pictures taken in when the daily reward's claim was answered, until it is credited.
    std::optional<int> _dailyRewardPictures;
    bool _miniBooksAreLoaded = false;
    BookSaveQueue _saveQueue{std::bind_front(&PlayerManager::SaveWasAccepted, this),
                             std::bind_front(&PlayerManager::SaveWasRefused, this)};
    /// Books whose stored save holds reading that the server has not accepted: saved on the device only, or a server
    /// save failed. A new login or profile read keeps their stored saves.
    std::set<std::string> _unsentBooks;
};

} // namespace Fablekit
