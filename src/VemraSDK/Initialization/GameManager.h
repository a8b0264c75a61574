#pragma once

#include "VemraSDK/Configuration/ConfigurationAssets.h"
#include "VemraSDK/Configuration/GameConfig.h"
#include "VemraSDK/Generic/Singletons.h"

namespace Fablekit {

struct RouletteResultInfo;

/// The main scene's hub. It answers questions about the configuration and the books on offer, and runs the few
/// operations that concern the whole app: profile refresh, pause and return, account deletion and the language switch.
class GameManager : public GenericMBSingletone<GameManager> {
public:
    const Fablekit::GameConfiguration& GameConfiguration = ConfigurationAssets::Current().Game;
    const Fablekit::SDKConfiguration& SDKConfiguration = ConfigurationAssets::Current().SDK;
    const Fablekit::LibraryConfiguration& LibraryConfiguration = ConfigurationAssets::Current().Library;

    /// A starter book to prefer over the configured one; empty for none.
    std::string StarterBook;
    OrderedMap<ShopBundleInfo> ShopBundles;

    void Construct(std::shared_ptr<const GameConfig> gameConfig) { SetConfig(std::move(gameConfig)); }
    void SetConfig(std::shared_ptr<const GameConfig> config);

    /// Reads the whole profile again behind the main preloader, offering a retry until it works; then calls back.
    /// `onMessage` runs each time a read ends at that offer, which the reader may also leave by another message.
    void PlayerUpdateData(Action callback = {}, Action onMessage = {});
    /// The same behind the request overlay.
    void PlayerUpdateDataSilent(Action callback = {});
    /// Runs the start-up chain again from its first step.
    void RetryAuth();
    /// Wipes the device's data and starts afresh, but only once the server has deleted the account.
    void DeleteAccount();
    void EraseAccount();
    void ApplyABCohort(const OrderedMap<std::string>& cohorts);

    /// Downloads the texts, then switches to the language.
    void LoadLocalization(const std::string& language);
    /// Loads the bundles of a photo when they are not loaded yet. `onEnd` runs after a failure too.
    void LoadPhoto(const std::string& id, const std::string& bookId, Action onEnd);

    int FreeDailyGems() const { return GameConfiguration.FreeDailyGems; }
    int DaysCountForRateLater() const { return GameConfiguration.DaysCountForRateLater; }
    int TaskMinRewardCount() const { return GameConfiguration.TaskMinRewardCount; }
    int TaskMaxRewardCount() const { return GameConfiguration.TaskMaxRewardCount; }
    const std::string& HelpUrl() const { return GameConfiguration.HelpUrl; }
    const std::string& PrivacyUrl() const { return GameConfiguration.PrivacyUrl; }
    const std::string& TermsOfServiceUrl() const { return GameConfiguration.TermsOfServiceUrl; }
    const std::string& GetGooglePlayUrl() const { return GameConfiguration.GooglePlayUrl; }
    bool EnabledKeys() const { return GameConfiguration.EnabledKeys; }
    int SlotResultLogCount() const { return GameConfiguration.SlotResultLogCount; }

    /// The books of the current language that are in the catalogue and not locked for the player's country.
    std::vector<std::string> GetAvailableBooks() const;
    std::vector<std::string> GetAvailableBaseBooks() const { return GetAvailableBooks(); }
    /// A configured shelf is answered unfiltered.
    std::vector<std::string> GetBooksForFirstShelf() const;
    std::vector<std::string> GetBooksForSecondShelf() const;
    bool IsBookFinished(const std::string& bookId) const;
    /// `bookId` when it is available, else the configured starter; either way in the player's variant.
    std::string GetStarterBook(const std::string& bookId) const;
    std::vector<std::string> AvailableLanguages() const;

    static bool IsFirstLaunch();
    static void SetIsFirstLaunch(bool isFirstLaunch);

    /// Throws `KeyNotFoundError` when no icon is configured for the type.
    Sprite GetGirlProgressRewardIcon(GirlUpgradeRewardType rewardType) const;
    /// 0 for a count that is not configured.
    int GetGirlProgressSliderPadding(int itemsCount) const;
    /// A gift without an icon of its own gets one of the others at random.
    Sprite GetGirlGiftRewardIcon(const std::string& giftId) const;

    static bool IsTrackingAllowed() { return true; }
    static bool IsNeedAskIDFA() { return false; }
    /// No prize rows are configured for any roulette type.
    static std::vector<RouletteResultInfo> GetRouletteResultInfo(int rouletteType);

protected:
    void Inject(const Container& container) override;
    void OnApplicationPause(bool paused) override;

private:
    void ShowProfileError(const Action& callback, const Action& onMessage = {});
    /// After a deletion whose reply left unsaid what the server did.
    void AskWhetherAccountRemains();
    /// Clears the device and signs in anew.
    void AccountWasDeleted();
    void ApplyLanguage(const std::string& language);
    const LocalizationConfig* CurrentLanguageConfig() const;

    bool _returnFromPause = false;
    int64_t _timeStampGoToPause = 0;
    std::shared_ptr<const GameConfig> _gameConfig;
};

} // namespace Fablekit
