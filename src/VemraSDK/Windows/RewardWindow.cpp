/*
 * Shows the daily rewards, switches on those that can be taken and counts down to the next ones.
 * Show fills in the texts and waits behind an overlay for CheckRewards; on success ApplyRewards
 * sets the buttons and the timer from the profile, and then the window appears. FixedUpdate runs
 * the countdown, and once it has expired leads back to CheckRewards. A claim is followed by a
 * popup, whose action credits the reward and checks again. Profile() dereferences the player, so a
 * player must be loaded before these steps run.
 */
#include "VemraSDK/Windows/RewardWindow.h"

#include "Core/Helpers/DateTimeHelper.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/Math.h"
#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Clock.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/BooksBundlesSystem/BundlesManager.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Notification/LocalNotificationHandler.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/PopupsWindowContainer.h"
#include "VemraSDK/Windows/WebRequestLoader.h"

#include <algorithm>

namespace Fablekit {
namespace {

constexpr double SecondsInDay = 86400;
constexpr double ExpiryCheckInterval = 30;
constexpr float BroadScreenRatio = 0.7f;
constexpr int DefaultAdReward = 5;

const PlayerEntity& Profile() { return *PlayerManager::Instance()->Player(); }
Ref<WebRequestLoader> Overlay() { return GUIController::Instance()->WebRequestLoader(); }

// Widened to 64 bits before the multiplication, so a large product is clamped to the int range
// instead of overflowing. With 10 free gems and a multiplier of 2 the result is 20.
int DailyReward() {
    return ClampToInt(int64_t{GameManager::Instance()->FreeDailyGems()} *
                      PlayerManager::Instance()->GetActiveMultiplierForVip());
}

} // namespace

void RewardWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("freeActive", _freeDailyRewardActive);
    view.Field("freeInactive", _freeDailyRewardInactive);
    view.Field("freeTimer", _freeDailyRewardInactiveWithTimer);
    view.Field("adsActive", _adsDailyRewardActive);
    view.Field("adsInactive", _adsDailyRewardInactive);
    view.Field("adsTimer", _adsDailyRewardInactiveWithTimer);
    view.Field("adsCounter", _adsAvailableDailyCounter);
    view.Field("animator", _animator);
    view.Field("dailyCount", _dailyCount);
    view.Field("adsCount", _adsCount);
    view.Field("tasksCount", _tasksCount);
    view.Field("headerContainer", _headerContainer);
    view.Field("scrollTransform", _scrollTransform);
    view.Field("normalPosition", _normalPosition);
    view.Field("upperPosition", _upperPosition);
    view.Field("headerImage", _headerImage);
    view.Field("currencyImages", _currencyImages);
    view.Field("headerText", _headerText);
    view.Field("adsTitleText", _adsTitleText);
    view.Field("offerwallButtonText", _offerwallButtonText);
    view.Field("crystalsHeader", _crystalsArt.Header);
    view.Field("crystalIcon", _crystalsArt.CurrencyIcon);
    view.Field("energyHeader", _energyArt.Header);
    view.Field("energyIcon", _energyArt.CurrencyIcon);
    view.Action("BackButtonClick_GUIAction", [this] { BackButtonClick_GUIAction(); });
    view.Action("CloseWindow_AnimationEvent", [this] { CloseWindow_AnimationEvent(); });
    view.Action("FreeDailyRewardClick_GUIAction", [this] { FreeDailyRewardClick_GUIAction(); });
}

void RewardWindow::InitLocalizations() {
    BaseWindow::InitLocalizations();
    _nextRewardInLocaledText = UiText("next_reward_in");
}

void RewardWindow::Show() {
    BaseWindow::Show();
    // The window is already enabled but stays in its hidden state until the check succeeds, so
    // outdated buttons are not seen.
    _animator.Play("hidden");
    SetupLayout();
    SetupCounts();
    SetupVariant();
    Overlay()->Show();
    const Action appear = [this] {
        Overlay()->Hide();
        _animator.Play("appear");
    };
    CheckRewards(appear, [this] { Abort(); });
}

void RewardWindow::Show(Action onWindowClose) {
    Show();
    _onClose = std::move(onWindowClose);
}

void RewardWindow::CloseWindow_AnimationEvent() {
    Hide();
    InvokeOnce(_onClose);
}

// Ends a failed check or claim. It hides the window at once, without the closing animation event,
// and that event is what runs _onClose.
void RewardWindow::Abort() {
    Overlay()->Hide();
    BaseWindow::Hide();
}

void RewardWindow::SetupLayout() {
    const Vector2 screen = Application::ScreenSize();
    // Compares width with height: 1536 by 2048 gives 0.75 and counts as broad, so the header goes
    // and the list moves up; 1080 by 1920 gives about 0.56 and keeps the header.
    const bool broad = screen.x / screen.y > BroadScreenRatio;
    _headerContainer.SetActive(!broad);
    _scrollTransform.SetAnchoredPosition(broad ? _upperPosition : _normalPosition);
}

// Also called by the library window when the VIP status changes, so it must not depend on this
// window being shown.
void RewardWindow::SetupCounts() {
    const auto game = GameManager::Instance();
    const int64_t multiplier = PlayerManager::Instance()->GetActiveMultiplierForVip();
    const auto& ads = Profile().AdRewardsEntity;
    _dailyCount.SetText(Strings::From(DailyReward()));
    // The multiplier is 64-bit, so the products here cannot overflow as int before they are
    // clamped. A profile without ad rewards shows the default of 5, with no multiplier applied.
    _adsCount.SetText(Strings::From(ads ? ClampToInt(ads->AdDailyReward * multiplier) : DefaultAdReward));
    _tasksCount.SetText(Format("{0}-{1}", ClampToInt(game->TaskMinRewardCount() * multiplier),
                               ClampToInt(game->TaskMaxRewardCount() * multiplier)));
}

void RewardWindow::SetupVariant() {
    // One test decides the art and all three texts, so the window never mixes the two variants.
    const bool energy = Profile().RouletteType == EnergyRewardsRouletteType;
    const VariantArt& art = energy ? _energyArt : _crystalsArt;
    _headerImage.SetSprite(art.Header);
    for (const Image& image : _currencyImages)
        image.SetSprite(art.CurrencyIcon);
    _headerText.SetText(UiText(energy ? "award_title_energy" : "award_title"));
    _adsTitleText.SetText(UiText(energy ? "ads_title_energy" : "ads_title"));
    _offerwallButtonText.SetText(UiText(energy ? "offerwall_button_energy" : "tasks_btn_text"));
}

// The flag stays up from the request to its reply and keeps CheckExpiredTimer from sending another
// meanwhile. Both replies lower it before anything else. On success the profile is applied before
// the caller's callback, so Show reveals a window that is up to date.
void RewardWindow::CheckRewards(Action onSuccess, Action onFailure) {
    _isChecking = true;
    const Action succeeded = Guard([this, onSuccess = std::move(onSuccess)] {
        _isChecking = false;
        ApplyRewards();
        Invoke(onSuccess);
    });
    const Action failed = Guard([this, onFailure = std::move(onFailure)] {
        _isChecking = false;
        Invoke(onFailure);
    });
    PlayerManager::Instance()->CheckCurrency(succeeded, failed);
}

// Sets the timer and buttons from the profile as it stands, without asking the server. A
// NextUpdate of 02:30:00 starts a countdown of 9000 seconds; a time of day of zero goes to
// CorrectNextUpdateTime.
void RewardWindow::ApplyRewards() {
    // The server sends the time that is left as a time of day.
    if (const double seconds = Profile().NextUpdate.TimeOfDay().TotalSeconds(); seconds > 0)
        StartTimer(seconds);
    else
        CorrectNextUpdateTime();

    const bool hasFreeReward = Profile().AvailableDailyFreeReward > 0;
    _freeDailyRewardActive.SetActive(hasFreeReward);
    _freeDailyRewardInactive.SetActive(!hasFreeReward);

    // A negative count is treated as zero, so exactly one of the two ad states is on and the
    // counter never shows a minus.
    const int adsLeft = std::max(Profile().AvailableDailyAdsCount(), 0);
    _adsDailyRewardActive.SetActive(adsLeft > 0);
    _adsDailyRewardInactive.SetActive(adsLeft == 0);
    _adsAvailableDailyCounter.SetText(Strings::From(adsLeft));
}

void RewardWindow::CorrectNextUpdateTime() {
    _timerIsActive = false;
    // With both rewards on offer there is nothing to wait for, so the timer stays off. Otherwise a
    // full day is counted, since the profile gave no time left.
    if (Profile().AvailableDailyAdsCount() > 0 && Profile().AvailableDailyFreeReward > 0)
        return;
    StartTimer(SecondsInDay);
    VemraLogger::LogWarning("ERROR NextUpdate time");
}

void RewardWindow::StartTimer(double seconds) {
    _timerIsActive = true;
    _totalSecondsFloat = seconds;
}

// Counts down even while the window is hidden, but writes the texts only when it is shown. The
// time stops at zero: with 0.01 left and a step of 0.02 it becomes 0, and the next step goes to
// CheckExpiredTimer. The timer stays active after that, so the call repeats until a reply sets new
// values.
void RewardWindow::FixedUpdate() {
    if (!_wasInit || !_timerIsActive)
        return;
    if (_totalSecondsFloat <= 0)
        return CheckExpiredTimer();
    _totalSecondsFloat = std::max(_totalSecondsFloat - Clock::FixedDeltaTime, 0.0);
    if (IsEnabled())
        UpdateTimerTexts();
}

void RewardWindow::UpdateTimerTexts() {
    // The label is loaded on first use if InitLocalizations has not filled it yet.
    if (_nextRewardInLocaledText.empty())
        InitLocalizations();
    const std::string text =
        _nextRewardInLocaledText + " " + DateTimeHelper::ToStringHH_MM_SS(TimeSpan::FromSeconds(_totalSecondsFloat));
    _freeDailyRewardInactiveWithTimer.SetText(text);
    _adsDailyRewardInactiveWithTimer.SetText(text);
}

void RewardWindow::CheckExpiredTimer() {
    // Called on every fixed step once the time is up, so it holds back while a check is running,
    // before the interval has passed or without a player.
    if (_isChecking || Clock::Time() < _nextExpiryCheck || !PlayerManager::Instance()->HasPlayer())
        return;
    // Set before the request, so a check that fails also waits out the interval before the next
    // try.
    _nextExpiryCheck = Clock::Time() + ExpiryCheckInterval;
    CheckRewards();
}

void RewardWindow::FreeDailyRewardClick_GUIAction() {
    Overlay()->Show();
    AnalyticsHelper::FreeGemsClick();
    PlayerManager::Instance()->GetFreeDailyReward(Guard([this] { ShowClaimedReward(); }), Guard([this] { Abort(); }));
}

// Shows the state after the claim at once, but the reward is credited only in the popup's action.
// That action then closes the popup and checks again, which brings the buttons and the countdown
// up to date.
void RewardWindow::ShowClaimedReward() {
    Overlay()->Hide();
    ApplyRewards();
    LocalNotificationHandler::Instance()->RegisterFreeRewardNotification();
    const auto popups = GUIController::Instance()->PopupsWindow();
    popups->AdsRewardPopupOpen(DailyReward(), Guard([this, popups] {
                                   PlayerManager::Instance()->CreditFreeDailyReward(
                                       GameManager::Instance()->FreeDailyGems());
                                   popups->RewardPopupClose();
                                   CheckRewards();
                               }));
}

void RewardWindow::OnApplicationPause(bool paused) {
    const auto bundles = BundlesManager::Instance();
    // Runs on the return to the app, once the window has been initialised and unless bundles are
    // loading; a missing bundle manager counts as not loading. It bypasses CheckRewards, so the
    // buttons and the timer are not touched here.
    if (!paused && _wasInit && !(bundles && bundles->IsLoadActive()))
        PlayerManager::Instance()->CheckCurrency({}, [] { VemraLogger::Log("Fail check currency"); });
}

} // namespace Fablekit
