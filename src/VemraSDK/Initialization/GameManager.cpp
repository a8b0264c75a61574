/*
 * Carries out the app-wide operations as chains of server replies, with the interface covered
 * while they run. A profile refresh applies the reply or offers a retry. An account deletion is
 * confirmed first, then the device data is cleared and the start-up chain of LoadingController
 * runs again. Language and photo downloads go through CoveredDownload, which leaves the preloader
 * for the callbacks here to hide.
 */
#include "VemraSDK/Initialization/GameManager.h"

#include "Core/BookManagement/BookManager.h"
#include "Core/Helpers/DateTimeHelper.h"
#include "Platform/Outside/OutsideServices.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Runtime/Container.h"
#include "Platform/Storage/Preferences.h"
#include "VemraSDK/Authorization/AuthorizationManager.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Initialization/CoveredDownload.h"
#include "VemraSDK/Initialization/LoadingController.h"
#include "VemraSDK/Localization/LanguageHelper.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Network/DataProvider/GameServerDataProvider.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Player/ProfileRequests.h"
#include "VemraSDK/Slots/SlotMachineController.h"
#include "VemraSDK/Windows/CurrencyBottomWindow.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/MenuWindow.h"
#include "VemraSDK/Windows/MessagesWindow.h"
#include "VemraSDK/Windows/PreloaderWindow.h"
#include "VemraSDK/Windows/WebRequestLoader.h"

namespace Fablekit {
namespace {

constexpr double PreloaderHideDelay = 1;

Ref<GUIController> Gui() { return GUIController::Instance(); }

/// False when the reply holds no profile that can be read.
bool ApplyProfile(ClientResult result, const JsonNode& player) {
    // A fresh registration counts as success too. Initialize is reached only with one of these two
    // results, so an error reply does not touch the current player.
    const bool succeeded = result == ClientResult::Success || result == ClientResult::Success_RegistrationComplete;
    if (!succeeded || !PlayerManager::Instance()->Initialize(player))
        return false;
    Gui()->CurrencyWindow()->SilentUpdateCurrency();
    return true;
}

void ReloadInterfaceTexts() {
    LibraryUILocalization::Instance()->Initialize();
    Gui()->SetUILocalizations();
}

} // namespace

void GameManager::Inject(const Container& container) { Construct(container.Resolve<GameConfig>()); }

// The configuration must not be null, as it is read right away. The table is cleared first so that
// bundles missing from the new configuration do not linger; bundles without an id are left out.
void GameManager::SetConfig(std::shared_ptr<const GameConfig> config) {
    _gameConfig = std::move(config);
    ShopBundles.Clear();
    for (const ShopBundleInfo& bundle : _gameConfig->ShopBundles)
        if (bundle.Id)
            ShopBundles.TryAdd(*bundle.Id, bundle);
}

// Refreshes the profile after a long enough absence. With a limit of 300, a pause at 1000 and a
// return at 1400 give 400 and a refresh, while a return at 1300 gives exactly 300 and none. The
// pause flag is updated even during a bundle download, when the rest is skipped.
void GameManager::OnApplicationPause(bool paused) {
    const bool wasPaused = std::exchange(_returnFromPause, paused);
    if (BundlesManager::Instance()->IsLoadActive())
        return;
    const int64_t now = DateTimeHelper::TotalSeconds(Clock::Now());
    if (paused) {
        _timeStampGoToPause = now;
        SlotMachineController::Instance()->SendResult();
    }
    if (wasPaused && now - _timeStampGoToPause > GameConfiguration.ReturnFromPause)
        PlayerUpdateData();
}

// Without a player nothing happens and neither callback runs. On success the preloader outlasts
// the callback by the hide delay, so what the callback changes at once stays covered.
void GameManager::PlayerUpdateData(Action callback, Action onMessage) {
    if (!PlayerManager::Instance()->HasPlayer())
        return;
    Gui()->MainPreloader()->Show();
    ProfileRequests::Instance()->UserGetInfo([this, callback, onMessage](ClientResult result, const JsonNode& player) {
        if (!ApplyProfile(result, player))
            return ShowProfileError(callback, onMessage);
        Invoke(callback);
        Delay(PreloaderHideDelay, [] { Gui()->MainPreloader()->Hide(); });
    });
}

// A failure leaves the quiet path: ShowProfileError brings up the main preloader, and its retry
// goes through PlayerUpdateData with the same callback.
void GameManager::PlayerUpdateDataSilent(Action callback) {
    if (!PlayerManager::Instance()->HasPlayer())
        return;
    Gui()->WebRequestLoader()->Show();
    ProfileRequests::Instance()->UserGetInfo([this, callback](ClientResult result, const JsonNode& player) {
        Gui()->WebRequestLoader()->Hide();
        if (!ApplyProfile(result, player))
            return ShowProfileError(callback);
        Invoke(callback);
    });
}

void GameManager::ShowProfileError(const Action& callback, const Action& onMessage) {
    Gui()->MainPreloader()->Show();
    Gui()->MessagesWindow()->ShowNetworkError("retry",
                                              [this, callback, onMessage] { PlayerUpdateData(callback, onMessage); });
    Invoke(onMessage);
}

void GameManager::RetryAuth() { LoadingController::Instance()->StartupInitialization(); }

void GameManager::DeleteAccount() {
    Gui()->CloseAllWindows();
    Gui()->WebRequestLoader()->Show();
    GameServerDataProvider::Instance()->DeleteAccount([this](ClientResult result) {
        if (result == ClientResult::Success)
            return AccountWasDeleted();
        // The reply may have been lost after the server deleted it.
        AskWhetherAccountRemains();
    });
}

// A missing user means the deletion went through. A success means the account still exists, so
// nothing local is wiped and the store opens after the message. Any other result proves neither,
// so the retry repeats this check and not the deletion.
void GameManager::AskWhetherAccountRemains() {
    GameServerDataProvider::Instance()->UserCheckAccount([this](ClientResult result) {
        if (result == ClientResult::Error_UserNotFound)
            return AccountWasDeleted();
        Gui()->WebRequestLoader()->Hide();
        if (result == ClientResult::Success)
            return Gui()->MessagesWindow()->ShowNetworkError("ok_text", [] { Gui()->ShowStore(); });
        Gui()->MessagesWindow()->ShowNetworkError("retry", [this] {
            Gui()->WebRequestLoader()->Show();
            AskWhetherAccountRemains();
        });
    });
}

// The wipe has to precede EraseAccount: that starts the login chain, which stores preferences of
// its own, such as the first-launch flag, and a later wipe would lose them.
void GameManager::AccountWasDeleted() {
    Gui()->WebRequestLoader()->Hide();
    Preferences::DeleteAll();
    // The chosen language has gone with the preferences.
    ReloadInterfaceTexts();
    AuthorizationManager::Instance()->Logout();
    EraseAccount();
}

// The login step asks PlayerManager for the last social type, so the social data is erased before
// the rerun.
void GameManager::EraseAccount() {
    PlayerManager::Instance()->EraseSocial();
    RetryAuth();
}

// Joins test and group into one name: test "shop" with group "B" is sent as "shop_B".
void GameManager::ApplyABCohort(const OrderedMap<std::string>& cohorts) {
    for (const auto& [test, group] : cohorts)
        AnalyticsHelper::SendAbCohort(test + "_" + group);
}

// The language is set only after the download succeeds, so a failure leaves the current one in
// place while the message offers another try.
void GameManager::LoadLocalization(const std::string& language) {
    const auto onError = [this, language](BundlesError error) {
        Outside::CrashReporter().Log("Ошибка загрузки бандлов. Обработано. Ошибка " + NameOf(error) +
                                     ". GameController -> LoadLocalization");
        Gui()->MessagesWindow()->ShowBundlesError([this, language] { LoadLocalization(language); }, error);
    };
    CoveredDownload::Start(
        &BundlesList::Localization, [this, language] { ApplyLanguage(language); }, onError);
}

// Sets the language before the reloads, so that they run with the new one. The preloader goes last
// and covers the half-switched windows, including the menu that is shown and hidden again over an
// open book.
void GameManager::ApplyLanguage(const std::string& language) {
    LanguageHelper::SetCurrentLanguage(language);
    ReloadInterfaceTexts();
    BookManager::Instance()->LoadLocalization();
    Gui()->MenuWindow()->Show();
    if (BookManager::Instance()->IsBookActive())
        Gui()->MenuWindow()->Hide();
    Gui()->MainPreloader()->Hide();
}

void GameManager::LoadPhoto(const std::string& id, const std::string& bookId, Action onEnd) {
    const std::vector<BundleData> bundles = BundlesManager::Instance()->BundlesList().GetPhotoMediaBundles({id});
    // With nothing missing, onEnd runs before this call returns; otherwise it runs later, from a
    // callback.
    if (BundlesManager::Instance()->GetNotLoadedBundles(bundles).empty())
        return Invoke(onEnd);
    const auto onLoaded = [bookId, onEnd] {
        ObjectLoader::LoadPhotoAtlasesInfo(bookId);
        Gui()->MainPreloader()->Hide();
        Invoke(onEnd);
    };
    // The selection ignores the list it is given and returns the bundles found above, so the check
    // and the download concern the same set.
    CoveredDownload::Start([bundles](const BundlesList&) { return bundles; }, onLoaded,
                           [onEnd](BundlesError error) { CoveredDownload::ShowPhotosError(error, onEnd); });
}

} // namespace Fablekit
