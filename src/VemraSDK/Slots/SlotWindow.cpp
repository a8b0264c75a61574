/*
 * Runs a slot move as a chain of callbacks and coroutines: StartSpin starts the move and the
 * reels, OnReelsStopped updates the quest, ReactToResult grants and celebrates the result, and
 * AfterMove ends the move, checks the jackpot and may start the next spin. A finished quest puts
 * its popup before the celebration. _isSpinActive covers the whole chain, _areReelsTurning only
 * the part that InterruptSpin can still cut short. Continuations wrapped by WhileOpen are tied to
 * _visit, so Hide can drop them. OnceServerHasCaughtUp holds back a profile read or the reward
 * window until the move has ended and the results are sent.
 */
#include "VemraSDK/Slots/SlotWindow.h"

#include "Platform/Base/Math.h"
#include "Platform/Runtime/Clock.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Slots/SlotBoxWindow.h"
#include "VemraSDK/Slots/SlotHelper.h"
#include "VemraSDK/Slots/SlotJackpotWindow.h"
#include "VemraSDK/Slots/SlotMachineController.h"
#include "VemraSDK/Slots/SlotResultKind.h"
#include "VemraSDK/Slots/Views/ButtonLongPress.h"
#include "VemraSDK/Slots/Views/SafeWindowAnimator.h"
#include "VemraSDK/Slots/Views/SlotEnergyButton.h"
#include "VemraSDK/Slots/Views/SlotMachineView.h"
#include "VemraSDK/Slots/Views/SlotQuestChipsAnimator.h"
#include "VemraSDK/Slots/Views/SlotQuestRewardPopupController.h"
#include "VemraSDK/Slots/Views/SlotResultText.h"
#include "VemraSDK/UI/Widgets/ParticleSystemCallback.h"
#include "VemraSDK/Windows/CurrencyBottomWindow.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/RewardWindow.h"
#include "VemraSDK/Windows/WebRequestLoader.h"

#include <algorithm>

namespace Fablekit {
namespace {

// Seconds between launches: chips from three reels take off at 0, 0.25 and 0.5.
constexpr double ChipFlightInterval = 0.25;
constexpr double QuestSettleSeconds = 0.5;
/// For the currency bar and the jackpot bar to change places.
constexpr double BarSwapSeconds = 0.25;
constexpr double JackpotOpeningSeconds = 2;
constexpr double JackpotGainDelay = 1;
constexpr int RouletteTypeWithRewards = 2;
/// A device clock ahead of the server's ends the energy countdown again as soon as the server has answered that the
/// energy is still to come.
constexpr double ProfileReloadInterval = 30;

// Fetched anew on each call, so code that resumes after a co_await reads the balances of that
// moment.
PlayerEntity& Player() { return *PlayerManager::Instance()->Player(); }
SlotMachineController& Machine() { return *SlotMachineController::Instance(); }
void ShowCurrencyBar(bool shown) { GUIController::Instance()->CurrencyWindow()->ShowCurrency(shown); }

/// Without a target there is no jackpot, rather than one after every move.
bool IsJackpotFull() { return Player().JackpotPieceTarget > 0 && Player().IsJackpotAvailable(); }

void PlayEffect(ParticleSystemCallback& effect) {
    effect.Object().SetActive(true);
    effect.Play();
}

} // namespace

void SlotWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("windowAnimator", _windowAnimator);
    view.Field("canvasGroup", _canvasGroup);
    view.Field("slotView", _slotView);
    view.Field("smallMoneyEffect", _smallMoneyEffect);
    view.Field("bigMoneyEffect", _bigMoneyEffect);
    view.Field("coinsEffect", _coinsEffect);
    view.Field("spinButton", _spinButton);
    view.Field("resultText", _resultText);
    view.Field("questChipsAnimator", _questChipsAnimator);
    view.Field("energyButton", _energyButton);
    view.Field("rewardsButton", _rewardsButton);
    view.Field("boxWindow", _boxWindow);
    view.Field("jackpotWindow", _jackpotWindow);
    view.Field("questRewardPopup", _questRewardPopup);
    view.Field("getEnergyPopup", _getEnergyPopup);
    view.Action("Hide", [this] { Hide(); });
    view.Action("StopAutoSpin", [this] { StopAutoSpin(); });
    view.Action("ShowJackpotAnimation", [this] { ShowJackpotAnimation(); });
    view.Action("ShowJackpotRewardAnimation", [this] { ShowJackpotRewardAnimation({}); });
    view.Action("GUIAction_RewardButtonClick", [this] { GUIAction_RewardButtonClick(); });
    view.Action("GUIAction_SlotEnergyButtonClick", [this] { GUIAction_SlotEnergyButtonClick(); });
}

void SlotWindow::Awake() {
    // The click event fires as the finger goes down, so the first spin is already running when a
    // long press turns auto spin on.
    _spinButton->onButtonClick.Subscribe(this, [this] { StartSpin(); });
    _spinButton->onLongPressDone.Subscribe(this, [this] { OnLongPressDone(); });
    _spinButton->onLongPressReleased.Subscribe(this, [this] { _isAutoSpinActive = false; });
    // The move becomes the current one only while the reels turn, so a late event from an
    // interrupted spin cannot bring back a move that was abandoned.
    _slotView->onStartPreparingResult = [this] {
        if (_areReelsTurning)
            Machine().SetCurrentMove();
    };
    _slotView->onAnimationEnd = [this] { OnReelsStopped(); };
    _slotView->onTimerEnd = [this] { ReloadProfile(); };
    _jackpotWindow->onClickGetJackpot = [this] { ClaimJackpot(); };
    for (const auto& effect : {_smallMoneyEffect, _bigMoneyEffect, _coinsEffect})
        effect->onParticleEnds = [effect] { effect->Object().SetActive(false); };
    _questChipsAnimator->Init();
}

void SlotWindow::Show(Action onWindowClose) {
    // A new token for each visit: callbacks wrapped during an earlier one stay dead even though
    // the window is open again.
    _visit = std::make_shared<bool>();
    _onWindowClose = std::move(onWindowClose);
    _isJackpotOffered = false;
    // A read that an earlier visit left behind a message, or stopped on closing, must not block this visit's.
    _isProfileReading = false;
    Object().SetActive(true);
    Show();
    _windowAnimator->ShowWindow(_canvasGroup);
    ShowJackpotAnimation();
    _resultText->Hide(false);
    _slotView->InitView();
    _boxWindow->Object().SetActive(false);
    // Closing stops the coroutines that would have lifted a lock, so one left by flying chips or a
    // jackpot offer is lifted here.
    _spinButton->UnlockPress();
    UpdateView();
}

void SlotWindow::Hide() {
    if (!_visit)
        return InvokeOnce(_onWindowClose);
    // The token goes first, so that a wrapped callback set off by any step below finds the visit
    // expired and does nothing.
    _visit.reset();
    StopAllCoroutines();
    InterruptSpin();
    // InterruptSpin leaves a spin alone once its reels have stopped, and the end of that spin is
    // now dropped. Left set, the flag would make StartSpin refuse every tap of the next visit.
    _isSpinActive = false;
    Machine().AbandonMove();
    Machine().SendResult();
    ShowCurrencyBar(false);
    _questRewardPopup->Close();
    _getEnergyPopup->Close();
    _boxWindow->Dismiss();
    InvokeOnce(_onWindowClose);
    // The object stays active until the closing animation has ended, since that animation still
    // needs the window on screen. The caller has been told of the close before this.
    _windowAnimator->HideWindow(_canvasGroup, [this] {
        BaseWindow::Hide();
        ShowCurrencyBar(true);
        Object().SetActive(false);
    });
}

Action SlotWindow::WhileOpen(Action action) {
    // Holds the visit weakly: a strong reference would keep the token alive after Hide and let the
    // action run on a closed window.
    return [visit = std::weak_ptr(_visit), action = std::move(action)] {
        if (!visit.expired())
            Invoke(action);
    };
}

Action SlotWindow::UpdateViewLater() {
    return WhileOpen([this] { UpdateView(); });
}

// Redraws everything from the player's current data. It also ends auto spin and switches the win
// effects off, so call it before a celebration starts, not after.
void SlotWindow::UpdateView() {
    _slotView->UpdateQuest(Player().CurrentSlotQuest, Player().SlotQuestProgress);
    _slotView->UpdateJackpotView(Player().JackpotPieces, Player().JackpotPieceTarget);
    UpdateEnergyView();
    StopAutoSpin();
    for (const auto& effect : {_smallMoneyEffect, _bigMoneyEffect, _coinsEffect})
        effect->Object().SetActive(false);
    UpdateEnergyButton();
    UpdateBet();
    _rewardsButton.SetActive(Player().RouletteType == RouletteTypeWithRewards);
}

void SlotWindow::UpdateEnergyView() {
    if (Player().Energy > 0)
        _slotView->UpdateEnergyView(Player().Energy, Player().BaseEnergy);
    else
        _slotView->SetEnergyRestoreTimeView();
}

void SlotWindow::UpdateEnergyButton() {
    const bool hasAds = PlayerManager::Instance()->IsAdsRoulette();
    _energyButton->Object().SetActive(hasAds);
    if (!hasAds)
        return;
    if (Player().AdEnergyCount > 0)
        return _energyButton->SetActive(Player().AdEnergyCount);
    // The last tick of the current UTC day. At 15:00 UTC the button counts down nine hours less
    // one tick, and then the profile is read again.
    const DateTime endOfDay = Clock::UtcNow().Date() + TimeSpan{TimeSpan::TicksPerDay - 1};
    _energyButton->SetDisabled(endOfDay, [this] { ReloadProfile(); });
}

void SlotWindow::UpdateBet() {
    Machine().CheckMultiplier();
    _slotView->UpdateMultiplier();
}

void SlotWindow::ReloadProfile() {
    if (!_visit || _isProfileReading)
        return;
    // Set before the wait rather than before the request, so countdowns that end during the delay
    // or a running spin do not queue further reads.
    _isProfileReading = true;
    // If a read at game time 100 found no energy, the next is due at 130. A countdown that ends at
    // 110 therefore waits 20 seconds, and one that ends at 140 does not wait.
    const double delay = std::max(_nextProfileReload - Clock::Time(), 0.0);
    const Action read = [this, update = UpdateViewLater()] {
        GameManager::Instance()->PlayerUpdateData(
            [this, update] {
                // Before the view, whose countdown may end again at once. A refill that has come leaves the next
                // countdown free to read as soon as it ends.
                _isProfileReading = false;
                _nextProfileReload = Player().Energy > 0 ? 0 : Clock::Time() + ProfileReloadInterval;
                update();
            },
            // Its Retry reads again, but another message may take its place, and then no read is left to end.
            [this] {
                _isProfileReading = false;
                _nextProfileReload = Clock::Time() + ProfileReloadInterval;
            });
    };
    StartCoroutine(OnceServerHasCaughtUp(read, delay));
}

/// For whatever reads the server's balances, which lack the moves that it has not heard of.
Routine SlotWindow::OnceServerHasCaughtUp(Action action, double delay) {
    if (delay > 0)
        co_await Seconds(delay);
    // Looked at after the delay, because a spin may have started meanwhile. The action itself runs
    // as the callback of SendResult, and only if the window is still open then.
    co_await Until([this] { return !_isSpinActive; });
    Machine().SendResult(WhileOpen(action));
}

void SlotWindow::GUIAction_RewardButtonClick() {
    StopAutoSpin();
    // Waiting for a spin to end can take a while, so further taps must not start a second routine
    // that would show the window twice.
    if (!_rewardsOpening)
        _rewardsOpening = StartCoroutine(
            OnceServerHasCaughtUp([this] { GUIController::Instance()->RewardWindow()->Show(UpdateViewLater()); }));
}

void SlotWindow::GUIAction_SlotEnergyButtonClick() {
    const int count = Player().AdEnergyCount;
    _getEnergyPopup->Init(UiText("slot_get_energy_header"), Format(UiText("slot_get_energy_desc"), count), count, true,
                          [this] {
                              GUIController::Instance()->WebRequestLoader()->Show();
                              // Stops turning reels before the results are sent, so that they do
                              // not come to rest in the middle of the request.
                              InterruptSpin();
                              UpdateEnergyView();
                              // Closing the popup takes the overlay down too.
                              Machine().SendResult(WhileOpen([this] { _getEnergyPopup->Close(); }));
                          });
    _getEnergyPopup->Open();
}

void SlotWindow::StopAutoSpin() { _spinButton->ReleaseButton(); }

// The spin started by the same press goes on either way; this only decides whether AfterMove
// starts another.
void SlotWindow::OnLongPressDone() {
    if (Machine().IsMoveAvailable())
        _isAutoSpinActive = true;
    else
        StopAutoSpin();
}

void SlotWindow::StartSpin() {
    // The button is not locked during a spin, so taps do arrive here. The jackpot check is needed
    // besides the lock, because CollectQuestChips may unlock the button while the jackpot is still
    // on offer.
    if (_isSpinActive || _isJackpotOffered)
        return;
    // With no move left, the pending results are sent and the view is redrawn afterwards, which
    // also releases the button.
    if (!Machine().IsMoveAvailable())
        return Machine().SendResult(UpdateViewLater());
    // The multiplier is checked before StartMove, so that the move starts with the bet on display.
    // The energy is drawn after it, to show what the started move has left.
    UpdateBet();
    Machine().StartMove();
    _slotView->ShowAnimation(Machine().GetNextMove().SlotChipsData);
    _isSpinActive = _areReelsTurning = true;
    UpdateEnergyView();
    _resultText->Hide(true);
}

/// A spin whose reels have stopped is left to run to its end, or that end would cut into the next spin.
void SlotWindow::InterruptSpin() {
    StopAutoSpin();
    // Cleared before StopSlot, so that an end reported by the stopping reels is ignored in
    // OnReelsStopped.
    if (!std::exchange(_areReelsTurning, false))
        return;
    _isSpinActive = false;
    _slotView->StopSlot();
    Machine().AbandonMove();
}

void SlotWindow::OnReelsStopped() {
    if (!std::exchange(_areReelsTurning, false))
        return;
    _resultText->ShowResult(SlotHelper::GetLocaledRewardByResultType(Machine().CurrentResult().MoveType,
                                                                     Machine().GetCurrentResultReward()));
    // The quest is updated before anything is drawn, so the player's progress already includes
    // this move's chips while they fly.
    Machine().UpdateQuest();
    const bool finishesQuest = Machine().FinishedQuest().has_value();
    if (const auto reels = Machine().GetQuestChipsPosition(); !reels.empty())
        StartCoroutine(CollectQuestChips(reels, finishesQuest));
    // A finished quest holds the result back: CollectQuestChips goes on to the reward popup, and
    // claiming there leads to ReactToResult. Otherwise the chips fly alongside the celebration.
    if (finishesQuest)
        StopAutoSpin();
    else
        ReactToResult();
}

Routine SlotWindow::CollectQuestChips(std::vector<SlotChipHorizontalPosition> reels, bool finishesQuest) {
    _spinButton->LockPress();
    const SlotQuest quest = Player().CurrentSlotQuest;
    const int multiplier = Machine().CurrentResult().Multiplier;
    const int total = Player().SlotQuestProgress;
    // Counts the display up from the progress before the move. With a total of 12, 6 quest chips
    // and a multiplier of 3, it starts at 6, and two arrivals show 9 and 12. The count is shared
    // because the arrival callbacks change it while this routine waits.
    const auto progress = std::make_shared<int>(SaturatingAdd(total, -Machine().CurrentResult().QuestChips));
    const Action onArrival = WhileOpen(
        [=, this] { _slotView->AnimatedSlotQuestUpdating(quest, *progress = SaturatingAdd(*progress, multiplier)); });
    for (const auto reel : reels) {
        _questChipsAnimator->ShowAnimation(reel, onArrival);
        co_await Seconds(ChipFlightInterval);
    }
    // Ends only when the arrivals, worth one multiplier each, add up to at least the move's quest
    // chips.
    co_await Until([&] { return *progress >= total; });
    co_await Seconds(QuestSettleSeconds);
    _spinButton->UnlockPress();
    _slotView->UpdateQuest(Player().CurrentSlotQuest, Player().SlotQuestProgress);
    if (finishesQuest)
        OfferQuestReward();
}

void SlotWindow::OfferQuestReward() {
    const std::optional<SlotQuest> quest = Machine().FinishedQuest();
    // A profile that was read while the chips flew already holds the prize.
    if (!quest)
        return ReactToResult();
    // UpdateView comes before ReactToResult because it switches off the win effects that the
    // reaction may be about to play.
    const Action claim = WhileOpen([this] {
        _questRewardPopup->Close();
        Machine().CompleteQuest(UpdateViewLater());
        UpdateView();
        ReactToResult();
    });
    _questRewardPopup->Init(UiText("slot_quest_reward_title"), UiText("slot_quest_reward_description"),
                            quest->RewardCount, Machine().GetCurrencyData(quest->RewardType), claim);
    _questRewardPopup->Open();
}

void SlotWindow::ReactToResult() {
    const SlotReaction reaction = SlotResultKind::Of(Machine().CurrentResult().MoveType).Reaction;
    // The box bonus leaves before RewardUser, since its reward is granted only when the box window
    // reports its end.
    if (reaction == SlotReaction::BoxBonus)
        return OpenBoxBonus();
    Machine().RewardUser();
    const Action next = WhileOpen([this] { AfterMove(); });
    switch (reaction) {
    case SlotReaction::EnergyGain:
        // The reward is already in the balance, so the animation's start is worked back: with 15
        // energy after a gain of 10, it runs from 5 to 15.
        return _slotView->EnergyGainAnimation(Player().Energy - Machine().GetCurrentResultReward(), Player().Energy,
                                              Player().BaseEnergy, next);
    case SlotReaction::JackpotGain:
        return ShowJackpotRewardAnimation(next);
    case SlotReaction::SmallMoney:
        PlayEffect(*_smallMoneyEffect);
        break;
    case SlotReaction::BigMoney:
        PlayEffect(*_bigMoneyEffect);
        break;
    case SlotReaction::Coins:
        PlayEffect(*_coinsEffect);
        break;
    case SlotReaction::VipStop:
        StopAutoSpin();
        break;
    default:
        break;
    }
    // Particle effects are not waited for. The move ends at once, and each effect switches itself
    // off when its particles end.
    next();
}

void SlotWindow::OpenBoxBonus() {
    StopAutoSpin();
    _boxWindow->Object().SetActive(true);
    ShowCurrencyBar(false);
    // Takes the place of the shared ending in ReactToResult: the result text is replaced by the
    // box winnings, and only then is the user rewarded and the move ended.
    _boxWindow->Show(Machine().CurrentResult().Rewards, Machine().CurrentResult().Multiplier, [this] {
        _boxWindow->Object().SetActive(false);
        _resultText->ShowResult(Format(UiText("slot_result_score_bucks"), Machine().GetCurrentResultReward()));
        ShowCurrencyBar(true);
        Machine().RewardUser();
        AfterMove();
    });
}

void SlotWindow::AfterMove() {
    // Cleared first, or StartSpin below would refuse the next automatic spin.
    _isSpinActive = false;
    _spinButton->ResetTriggers();
    Machine().EndMove();
    UpdateBet();
    // Comes before the auto spin check: a full jackpot releases the button, whose long-press event
    // clears _isAutoSpinActive, so no spin starts under the offer.
    CheckJackpot();
    if (_isAutoSpinActive && Machine().IsMoveAvailable())
        return StartSpin();
    _spinButton->ResetButton();
    if (_isAutoSpinActive)
        StopAutoSpin();
}

void SlotWindow::ShowJackpotAnimation() { StartCoroutine(JackpotOpening()); }

Routine SlotWindow::JackpotOpening() {
    ShowCurrencyBar(false);
    _slotView->UpdateJackpotView(Player().JackpotPieces, Player().JackpotPieceTarget);
    _slotView->ShowJackpotView();
    co_await Seconds(JackpotOpeningSeconds);
    // A spin that is under way ends with the same check.
    if (!_isSpinActive || !IsJackpotFull())
        CheckJackpot();
}

void SlotWindow::ShowJackpotRewardAnimation(Action onEnd) { StartCoroutine(JackpotGain(std::move(onEnd))); }

Routine SlotWindow::JackpotGain(Action onEnd) {
    ShowCurrencyBar(false);
    co_await Seconds(BarSwapSeconds);
    _slotView->ShowJackpotView();
    co_await Seconds(JackpotGainDelay);
    // Read after the waits and with the gain already included: 8 pieces after a reward of 3 are
    // counted up from 5.
    const int pieces = Player().JackpotPieces;
    _slotView->JackpotGainAnimation(pieces - Machine().GetCurrentResultReward(), pieces, Player().JackpotPieceTarget,
                                    WhileOpen([this, onEnd] { Delay(BarSwapSeconds, onEnd); }));
}

void SlotWindow::CheckJackpot() {
    if (_isJackpotOffered)
        return;
    if (!IsJackpotFull())
        return HideJackpotBar();
    _isJackpotOffered = true;
    _isJackpotClaimed = false;
    _spinButton->LockPress();
    StopAutoSpin();
    ShowCurrencyBar(false);
    // Sends the moves that filled the bar before the player can claim the jackpot.
    Machine().SendResult();
    const Action onWindowHidden = WhileOpen([this] {
        _isJackpotOffered = false;
        HideJackpotBar();
        _spinButton->UnlockPress();
    });
    // The offer runs in three steps: the animation, the jackpot window, and onWindowHidden, which
    // alone clears the offer and unlocks the button during this visit.
    _slotView->JackpotRewardAnimation(WhileOpen([this, onWindowHidden] { _jackpotWindow->Show(onWindowHidden); }));
}

void SlotWindow::ClaimJackpot() {
    // A second tap finds the flag set and returns, so each offer is claimed at most once.
    if (std::exchange(_isJackpotClaimed, true))
        return;
    // A profile read since the offer may have changed the pieces; then the window just closes.
    if (!IsJackpotFull())
        return _jackpotWindow->Hide();
    Machine().GetJackpot(WhileOpen([this] {
        UpdateView();
        _jackpotWindow->Hide();
    }));
}

void SlotWindow::HideJackpotBar() {
    // Without this check, a move that never showed the jackpot bar would still schedule the
    // currency bar's return.
    if (!_slotView->IsJackpotBarActive())
        return;
    _slotView->HideJackpotView();
    Delay(BarSwapSeconds, [] { ShowCurrencyBar(true); });
}

} // namespace Fablekit
