/*
 * Runs the start-up chain, where the answer to one step starts the next: consent, services, login,
 * profile, icons, photos, book list, library. After a failed login, download or book list, a
 * message offers to go on from that step, not from the beginning. The whole chain can also be
 * started again while an older run still waits for answers. The run counter tells the runs apart,
 * and callbacks wrapped by InThisRun are dropped once a newer run has begun.
 */
#include "VemraSDK/Initialization/LoadingController.h"

#include "Platform/Outside/OutsideServices.h"
#include "Services/CorvaneSDKManager.h"
#include "Services/QuantoService.h"
#include "Services/VemraAnalyticsWrapper.h"
#include "VemraSDK/Authorization/AuthorizationManager.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Initialization/CoveredDownload.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Network/DataProvider/GameServerDataProvider.h"
#include "VemraSDK/Notification/LocalNotificationHandler.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Windows/CurrencyBottomWindow.h"
#include "VemraSDK/Windows/DownloadProgressController.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/MessagesWindow.h"
#include "VemraSDK/Windows/PreloaderWindow.h"
#include "VemraSDK/Windows/RewardWindow.h"
#include "VemraSDK/Windows/WebRequestLoader.h"

namespace Fablekit {
namespace {

constexpr int FrameRate = 60;

Ref<GUIController> Gui() { return GUIController::Instance(); }
GameServerDataProvider* Server() { return GameServerDataProvider::Instance(); }

/// False, with a report, when what was downloaded cannot be read.
bool TryRead(const Action& read) {
    // Turns an exception into false so that the caller can offer a retry. Nothing is rolled back:
    // what the action changed before it threw stays.
    try {
        read();
        return true;
    } catch (const std::exception& error) {
        Log::Error(Format("[LoadingController] {0}", error.what()));
        Outside::CrashReporter().LogException(error);
        return false;
    }
}

void SendStartupAnalytics() {
    PlayerManager* profile = PlayerManager::Instance();
    AnalyticsHelper::SetInstallApp();
    if (GameManager::IsFirstLaunch()) {
        AnalyticsHelper::AuthorizationComplete(profile->LastSocialType(), AuthorizationScreenType::startup_login);
        AnalyticsHelper::AccrualCrystals(profile->Player()->Crystals, CurrencyAccrualType::Registration);
    }
    // The advertising id is sent at each Android start until the profile's status is IdfaSend.
    if (Application::Platform() == RuntimePlatform::Android &&
        profile->Player()->IdfaStatus != PlayerIdfaStatus::IdfaSend)
        Server()->SendAdvertisingId(false);
}

void PreloadPhotos(const BundleData& photoBundle) {
    // The last part of the bundle path serves as the book id: "photos/book7" gives "book7".
    const std::string bookId = Strings::Split(photoBundle.Bundle, '/').back();
    ObjectLoader::LoadPhotoAtlasesInfo(bookId);
    // The first path naming the book ends the search: its photo is loaded, or none when its id is
    // empty.
    for (const auto& [photoId, path] : LibraryManager::Instance()->PhotosPaths) {
        if (!Strings::Contains(path, bookId))
            continue;
        if (!photoId.empty())
            ObjectLoader::LoadPhoto(bookId, photoId);
        return;
    }
}

} // namespace

// Lets a callback run at most once, and only in the run that wrapped it. A callback wrapped in run
// 1 finds the counter at 2 after a restart, and its answer is dropped. The answered flag sits
// behind a shared pointer because copies of the wrapper must agree on whether an answer has come.
template <class Callback> auto LoadingController::InThisRun(Callback callback) {
    return [this, run = _run, callback, isAnswered = std::make_shared<bool>(false)](const auto&... arguments) {
        if (run == _run && !std::exchange(*isAnswered, true))
            callback(arguments...);
    };
}

void LoadingController::OnStartAction() {
    Application::SetTargetFrameRate(FrameRate);
    Application::SetScreenNeverSleeps();
    Log::Info("[LoadingController] Wait for user id");
    StartupInitialization();
}

void LoadingController::StartupInitialization() {
    // The run before may still be downloading: it goes on after a server error in the remote configuration.
    ++_run;
    // On a rerun, the windows of the old profile must be out of reach.
    Gui()->MainPreloader()->Show();
    // A check that met a server error has left its prompt under the error's message.
    Gui()->MessagesWindow()->UserConsentMessage_Close();
    // Any result but success opens the prompt, even a server error. The version is kept for
    // AcceptGDPR, which sends it back; a null reply leaves the earlier value.
    Server()->CheckUserConsent(InThisRun([this](ClientResult result, const JsonNode& reply) {
        if (!reply.IsNull())
            _actualUserConsentVersion = reply["actual_version"].AsInt();
        if (result == ClientResult::Success)
            return InitializeServices();
        // Remembers that an outdated consent was the reason for asking. AcceptGDPR then leaves the
        // new-user flag alone, whereas acceptance after another failure sets it. An earlier true
        // survives later runs.
        _isNewGdrp |= result == ClientResult::Error_ActualConsentNotAccepted;
        OpenConsentPrompt();
    }));
}

void LoadingController::OpenConsentPrompt() {
    Gui()->PrepareWindows();
    const Action accept = [this] { AcceptGDPR(); };
    if (GameManager::IsTrackingAllowed())
        Gui()->MessagesWindow()->UserConsentMessage_OpenFull(accept);
    else
        Gui()->MessagesWindow()->UserConsentMessage_OpenSmall(accept);
}

void LoadingController::AcceptGDPR() {
    // Swallows further taps while a request is under way.
    if (std::exchange(_isAcceptingGDRP, true))
        return;
    const auto onAnswer = InThisRun([this](ClientResult result) {
        if (result != ClientResult::Success)
            return OpenConsentPrompt();
        _isNewUser |= !_isNewGdrp;
        Gui()->MessagesWindow()->UserConsentMessage_Close();
        InitializeServices();
    });
    Server()->AcceptUserConsent(
        [this, onAnswer](ClientResult result) {
            // Cleared outside the run guard: an answer to an older run would otherwise be dropped
            // with the flag still set, and the next prompt could not be accepted.
            _isAcceptingGDRP = false;
            onAnswer(result);
        },
        _actualUserConsentVersion);
}

void LoadingController::InitializeServices() {
    // A rerun finds the services running and goes straight to login.
    if (_isServicesInit)
        return UserAuthorization();
    QuantoService::Instance()->Initialize();
    VemraAnalyticsWrapper::EnabledPerformanceReporting();
    AnalyticsHelper::IsEnabled = true;
    CorvaneSDKManager::Instance()->Initialize([this, continuation = InThisRun([this] { UserAuthorization(); })] {
        continuation();
        // Set outside the run guard too, since services that came up for an older run need no
        // second start.
        _isServicesInit = true;
    });
}

// The overlay shown here stays through both login steps, until SilentLoginUser gets its answer or
// ShowLoginError runs.
void LoadingController::UserAuthorization() {
    PlayerManager::Instance()->Instantiate();
    Gui()->WebRequestLoader()->Show();
    AuthorizationManager::Instance()->FastLoginUser(
        PlayerManager::Instance()->LastSocialType(),
        [this](const UserSocialData& userData) { SilentLoginUser(userData); }, [this] { ShowLoginError(); });
}

void LoadingController::SilentLoginUser(const UserSocialData& userData) {
    const auto onAnswer = InThisRun([this, userData](ClientResult result, const JsonNode& player) {
        // A registration is a successful login as well, and is passed on as the first launch.
        const bool isRegistration = result == ClientResult::Success_RegistrationComplete;
        if (result != ClientResult::Success && !isRegistration)
            return ShowLoginError();
        UserInitialization(player, userData, isRegistration);
    });
    // The overlay goes also when the chain has been started again meanwhile: the newer run does not wait on it.
    Server()->UserSocialAuth(userData.SocialType, userData.Id, userData.Email,
                             [onAnswer](ClientResult result, const JsonNode& player) {
                                 Gui()->WebRequestLoader()->Hide();
                                 onAnswer(result, player);
                             });
}

void LoadingController::ShowLoginError() {
    Gui()->WebRequestLoader()->Hide();
    Gui()->MessagesWindow()->ShowNetworkError("ok_text", [this] { UserAuthorization(); });
}

void LoadingController::UserInitialization(const JsonNode& player, const UserSocialData& userData, bool isFirstLaunch) {
    PlayerManager::Instance()->SetSocialId(userData.SocialType, userData.Id);
    // A profile that cannot be read ends like a failed login, so the retry logs in again.
    if (!PlayerManager::Instance()->Initialize(player))
        return ShowLoginError();
    Gui()->MainPreloader()->Show();
    Gui()->MakeStartingWindowsAhead();
    // Stored before the analytics, which read it back.
    GameManager::SetIsFirstLaunch(isFirstLaunch);
    SendStartupAnalytics();
    // The preloader and the bar stay up into the download, which shows them itself; hiding the bar here would take
    // it from the text tables' download, which may still run.
    CorvaneSDKManager::Instance()->UpdateUserInfo(_isNewUser, InThisRun([this] { LoadIcons(); }));
}

// A download can succeed and its content still be unreadable, and the two failures take different
// ways. A failed download is simply offered again; unreadable bundles are unloaded, so that the
// retry does not start from them.
void LoadingController::LoadIcons() {
    const auto onLoaded = [this] {
        const bool isRead = TryRead([] {
            LibraryManager::Instance()->Initialize();
            ObjectLoader::LoadAtlasesInfo();
        });
        if (isRead)
            return LoadExtraAssets();
        const Ref<BundlesManager> bundles = BundlesManager::Instance();
        bundles->Unload(bundles->BundlesList().GetInitializationBundles());
        OfferFreshIcons();
    };
    const auto onError = [this](BundlesError error) {
        Gui()->MessagesWindow()->ShowBundlesError([this] { LoadIcons(); }, error);
    };
    CoveredDownload::Start(&BundlesList::GetInitializationBundles, InThisRun(onLoaded), InThisRun(onError));
}

// The same bundles would be just as unreadable a second time, so the retry looks for a newer list first.
void LoadingController::OfferFreshIcons() {
    // A failed list request ends at this same offer, so LoadIcons runs again only after a list has
    // arrived.
    Gui()->MessagesWindow()->ShowBundlesError([this] {
        BundlesManager::Instance()->ConfigRequest([this] { LoadIcons(); }, [this](BundlesError) { OfferFreshIcons(); });
    });
}

void LoadingController::LoadExtraAssets() {
    const auto onLoaded = [this] {
        for (const BundleData& bundle : BundlesManager::Instance()->BundlesList().Photos)
            PreloadPhotos(bundle);
        Gui()->MainPreloader()->Show();
        GetBooks();
    };
    // The chain does not go on without the photos: the message leads back to the same download.
    const auto onError = [this](BundlesError error) {
        CoveredDownload::ShowPhotosError(error, [this] { LoadExtraAssets(); });
    };
    CoveredDownload::Start(&BundlesList::Photos, InThisRun(onLoaded), InThisRun(onError));
}

void LoadingController::GetBooks() {
    const auto onAnswer = [this](ClientResult result, const JsonNode& reply) {
        // Holds the reply by reference, which works because TryRead runs it before the handler
        // returns. A reply that cannot be read is treated like a failed request, and the list is
        // asked for again.
        const auto read = [&reply] {
            LibraryManager::Instance()->SetBooksData(reply);
            LibraryManager::Instance()->SetChaptersRequirements(reply);
        };
        if (result == ClientResult::Success && TryRead(read))
            return ShowLibrary();
        Gui()->WebRequestLoader()->Hide();
        Gui()->MessagesWindow()->ShowNetworkError("ok_text", [this] { GetBooks(); });
    };
    Server()->GetBooksList(InThisRun(onAnswer));
}

void LoadingController::ShowLibrary() {
    // Old listeners go first: a rerun would otherwise add the currency window's subscription to
    // the earlier one, and removing them after SubscribeToStoryEvents would take the new one away.
    PlayerManager::Instance()->RemoveAllListenersForEvents();
    Gui()->MainPreloader()->Show();
    Gui()->RewardWindow()->Initialize();
    Gui()->CurrencyWindow()->SubscribeToStoryEvents();
    Gui()->CurrencyWindow()->SilentUpdateCurrency();
    Gui()->LoadUpdatedMenu();
    Gui()->MainPreloader()->Hide();
    LocalNotificationHandler::Instance()->Init();
}

} // namespace Fablekit
