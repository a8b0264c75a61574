/*
 * Plays queued slot moves ahead of the server and reconciles the local player with what the server
 * reports later. `_stage` records what is still owed for the current move, and a step that pays or
 * refunds changes it first, which keeps a repeated call from paying again. Played moves collect in
 * one vector: its first `_sendingCount` entries are in flight and the rest are unsent. An upload
 * ends in acceptance, in a refused batch or in a network error. A queue, quest or balance that
 * arrives from the server has the unsent moves applied to it again.
 */
#include "VemraSDK/Slots/SlotMachineController.h"

#include "Platform/Base/Math.h"
#include "Platform/Outside/OutsideServices.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Network/DataProvider/GameServerDataProvider.h"
#include "VemraSDK/Player/Parsers/PlayerParser.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Player/ProfileRequests.h"
#include "VemraSDK/Slots/SlotResultKind.h"
#include "VemraSDK/Slots/SlotWindow.h"
#include "VemraSDK/Windows/CurrencyBottomWindow.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/MessagesWindow.h"
#include "VemraSDK/Windows/PreloaderWindow.h"

#include <numeric>

namespace Fablekit {
namespace {

constexpr auto VipPrize = "vip_1_month";

PlayerEntity& Player() { return *PlayerManager::Instance()->Player(); }

CurrencyType CurrencyOf(const SlotRouletteMove& move) { return SlotResultKind::Of(move.MoveType).Currency; }

// `amount` may be negative, which is how a bet is charged. A box pays out as money, and a jackpot
// move adds pieces, not the jackpot's prizes. `vip` and `none` reach the default case and change
// nothing, so `CreditMove` deals with VIP before it comes here.
void Credit(CurrencyType currency, int amount, CurrencyAccrualType accrualType) {
    PlayerManager& profile = *PlayerManager::Instance();
    switch (currency) {
    case CurrencyType::money:
    case CurrencyType::box:
        return profile.IncrementMoney(amount, accrualType);
    case CurrencyType::energy:
        return profile.IncrementEnergy(amount, accrualType);
    case CurrencyType::crystals:
        return profile.IncrementCrystals(amount, accrualType);
    case CurrencyType::keys:
        return profile.IncrementKeys(amount);
    case CurrencyType::jackpot:
        Player().JackpotPieces = SaturatingAdd(Player().JackpotPieces, amount);
        return;
    default:
        return;
    }
}

void CreditMove(const SlotRouletteMove& move) {
    // VIP is granted whole: the move's rewards and multiplier play no part in it.
    if (CurrencyOf(move) == CurrencyType::vip)
        return PlayerManager::Instance()->SetUserVip(VipPrize);
    Credit(CurrencyOf(move), SlotMachineController::GetResultReward(move), CurrencyAccrualType::Undefined);
}

void ChangeEnergy(int delta) { Credit(CurrencyType::energy, delta, CurrencyAccrualType::Undefined); }

/// Leaves the player without a quest until the server sends the next, so that none is finished twice.
void RetireFinishedQuest() {
    if (!PlayerManager::Instance()->IsSlotQuestComplete())
        return;
    Player().CurrentSlotQuest = {};
    Player().SlotQuestProgress = 0;
}

void ReportMove(const SlotRouletteMove& move) {
    const int reward = SlotMachineController::GetResultReward(move);
    AnalyticsHelper::SlotMove(move.MoveType, reward, move.Multiplier);
    // The multiplier is also the energy that the move cost, so a bet of 5 is reported as -5.
    AnalyticsHelper::AccrualEnergy(-move.Multiplier, CurrencyAccrualType::SlotMove);
    switch (CurrencyOf(move)) {
    case CurrencyType::money:
        return AnalyticsHelper::AccrualMoney(reward, CurrencyAccrualType::SlotReward);
    case CurrencyType::energy:
        return AnalyticsHelper::AccrualEnergy(reward, CurrencyAccrualType::SlotReward);
    case CurrencyType::crystals:
        return AnalyticsHelper::AccrualCrystals(reward, CurrencyAccrualType::SlotReward);
    case CurrencyType::keys:
        return AnalyticsHelper::AccrualKeys(reward, CurrencyAccrualType::SlotReward);
    default:
        return;
    }
}

void ReportJackpot(const SlotJackpotReward& prize) {
    if (prize.Crystals > 0)
        AnalyticsHelper::AccrualCrystals(prize.Crystals, CurrencyAccrualType::JackpotReward);
    if (prize.Money > 0)
        AnalyticsHelper::AccrualMoney(prize.Money, CurrencyAccrualType::JackpotReward);
    if (prize.Energy > 0)
        AnalyticsHelper::AccrualEnergy(prize.Energy, CurrencyAccrualType::JackpotReward);
}

void RefreshCurrencyBar() { GUIController::Instance()->CurrencyWindow()->SilentUpdateCurrency(); }
void HideSlotWindow() { GUIController::Instance()->SlotWindow()->Hide(); }

void ShowNetworkError(Action onRetry) {
    const auto gui = GUIController::Instance();
    gui->MainPreloader()->Show();
    gui->MessagesWindow()->ShowNetworkError("retry", std::move(onRetry));
}

// Declared early because it and `ReadProfileAfterClaim` refer to each other: a failed read shows
// the message, and the message's retry reads again.
void ShowJackpotError();

void ReadProfileAfterClaim(Action onRead) {
    ProfileRequests::Instance()->UserGetInfo([onRead](ClientResult result, const JsonNode& player) {
        if (result != ClientResult::Success || !PlayerManager::Instance()->Initialize(player))
            return ShowJackpotError();
        RefreshCurrencyBar();
        Invoke(onRead);
    });
}

void ShowJackpotError() {
    // Not left to the button: the message of a server status may replace this one.
    HideSlotWindow();
    // The retry reads the profile and does not claim again, so a claim whose reply was lost is not
    // repeated. It ends by opening the store; the `onEnd` of the original caller is not carried
    // over.
    ShowNetworkError([] { ReadProfileAfterClaim([] { GUIController::Instance()->ShowStoreFromBook(); }); });
}

void ClaimJackpot(Action onEnd) {
    GameServerDataProvider::Instance()->UserGetJackpotReward([onEnd](ClientResult result, const JsonNode& player) {
        // With nothing to pay out, the profile is read afresh, and the caller then goes on as it
        // would after a claim.
        if (result == ClientResult::Error_JackpotNotReady)
            return ReadProfileAfterClaim(onEnd);
        if (result != ClientResult::Success || !PlayerManager::Instance()->UpdateJackpotCurrency(player))
            return ShowJackpotError();
        ReportJackpot(Player().JackpotReward);
        Invoke(onEnd);
    });
}

} // namespace

void SlotMachineController::OnAwakeAction() {
    PlayerManager::Instance()->onPlayerProfileRead.Subscribe(this, [this] { OnProfileRead(); });
    // `false` says that a currency read brings no jackpot pieces. A full profile read brings them,
    // along with the queue and the quest.
    PlayerManager::Instance()->onPlayerCurrencyRead.Subscribe(this, [this] { CatchUpBalances(false); });
}

void SlotMachineController::UpdateMultiplier() {
    ++_slotMultiplierIndex;
    // The size test has to come first, or `CurrentMultiplier` would throw past the last bet. With
    // 2 energy the bet goes from 1 to 2 and then back to 1, because 3 costs too much.
    if (_slotMultiplierIndex == _multiplierValues.size() || Player().Energy < CurrentMultiplier())
        _slotMultiplierIndex = NORMAL_BET_INDEX;
}

void SlotMachineController::CheckMultiplier() {
    // Below the smallest bet the loop would step under index 0 and wrap the unsigned index. With 4
    // energy, a bet of 10 drops to 5 and then to 3, where it stops.
    if (Player().Energy < _multiplierValues.front())
        return;
    while (Player().Energy < CurrentMultiplier())
        --_slotMultiplierIndex;
}

// Any positive energy covers the smallest bet of 1. A larger chosen bet may still be too dear,
// which is what `CheckMultiplier` settles.
bool SlotMachineController::IsMoveAvailable() const { return Player().Energy > 0 && !Player().RouletteMoves.empty(); }

void SlotMachineController::StartMove() {
    // Kept for the whole move, so that changing the bet during the spin alters neither the refund
    // nor the reward.
    _moveMultiplier = CurrentMultiplier();
    _stage = Stage::BetPlaced;
    ChangeEnergy(-_moveMultiplier);
}

const SlotRouletteMove& SlotMachineController::GetNextMove() {
    // Needs a queue that is not empty. The move is copied, so it survives a server read that
    // replaces the queue in mid-spin; the returned reference shows the next move after another
    // call.
    _nextMove = *Player().RouletteMoves.at(0);
    // A type that this version does not know looks like a blank, and pays like one.
    const auto shownType =
        SlotResultKind::IsKnown(_nextMove.MoveType) ? _nextMove.MoveType : SlotRouletteResultType::None;
    _nextMove.SlotChipsData = _slotGenerator.GenerateAnimation(_slotData.GetAnimation(shownType));
    return _nextMove;
}

void SlotMachineController::SetCurrentMove() {
    // A server read since `GetNextMove` may have left the queue empty. The copy in `_nextMove` is
    // played either way.
    if (!Player().RouletteMoves.empty())
        Player().RouletteMoves.pop_front();
    // This has to precede the chip count below, which looks at `_currentResult`. Two target chips
    // at a bet of 3 make 6 quest chips.
    _currentResult = _nextMove;
    _currentResult.Multiplier = _moveMultiplier;
    // The stop chips are known already, so the move can go up while its reels still turn.
    _currentResult.QuestChips = static_cast<int>(GetQuestChipsPosition().size()) * _moveMultiplier;
    _rewardedRouletteResult.push_back(_currentResult);
    _stage = Stage::Taken;
}

int SlotMachineController::GetResultReward(const SlotRouletteMove& move) {
    // The server's counts may add up to more than an int holds. Each is added to the wider sum: `std::reduce` would
    // add pairs of them as ints first.
    const int64_t sum = std::accumulate(move.Rewards.begin(), move.Rewards.end(), int64_t{0});
    // Clamping the sum first keeps the product within 64 bits. Rewards of 50, 20 and 30 at a bet
    // of 2 give 200.
    return ClampToInt(int64_t{ClampToInt(sum)} * move.Multiplier);
}

// Pays only from `Counted`, so `UpdateQuest` has to run first. A second call finds `Settled` and
// pays nothing, as does a call after a balance read that already held the reward.
void SlotMachineController::RewardUser() {
    if (std::exchange(_stage, Stage::Settled) == Stage::Counted)
        CreditMove(_currentResult);
}

void SlotMachineController::EndMove() {
    // Until a first batch has been accepted or dropped, each move asks for an upload at once.
    // After that, uploads wait until enough unsent moves have gathered; those in flight do not
    // count.
    if (!_isFirstResultSend || std::ssize(UnsentMoves()) >= GameManager::Instance()->SlotResultLogCount())
        SendResult();
}

void SlotMachineController::AbandonMove() {
    _finishedQuest.reset();
    // Only a bet whose move never entered the batch is refunded. Once the move is in the batch, it
    // is uploaded with its cost.
    if (std::exchange(_stage, Stage::Settled) == Stage::BetPlaced)
        ChangeEnergy(_moveMultiplier);
}

void SlotMachineController::UpdateQuest() {
    // Each move is counted once: a second call, or one after the move was settled, does nothing.
    if (_stage != Stage::Taken)
        return;
    _stage = Stage::Counted;
    // Once the server has accepted the move, the progress that it sent holds these chips.
    if (IsCurrentMoveUnaccepted())
        Player().SlotQuestProgress = SaturatingAdd(Player().SlotQuestProgress, _currentResult.QuestChips);
    // The quest is copied because `RetireFinishedQuest` or a server read may replace the player's
    // own before the reward is paid. A move without quest chips cannot be the one that finished
    // it.
    if (_currentResult.QuestChips > 0 && PlayerManager::Instance()->IsSlotQuestComplete())
        _finishedQuest = Player().CurrentSlotQuest;
}

std::vector<SlotChipHorizontalPosition> SlotMachineController::GetQuestChipsPosition() const {
    using enum SlotChipHorizontalPosition;
    // With no quest the target is `None`, which must match no reel, even one whose chip is `None`.
    const SlotChipType target = Player().CurrentSlotQuest.QuestTargetChip;
    std::vector<SlotChipHorizontalPosition> reels;
    for (const auto reel : {Left, Centre, Right})
        if (target != SlotChipType::None && _currentResult.SlotChipsData.ChipAt(reel) == target)
            reels.push_back(reel);
    return reels;
}

// Taking the quest out of `_finishedQuest` makes its reward payable once. The upload runs even
// when there was nothing to pay, and its reply can bring the next quest.
void SlotMachineController::CompleteQuest(Action onEnd) {
    if (const auto quest = std::exchange(_finishedQuest, std::nullopt))
        Credit(quest->RewardType, quest->RewardCount, CurrencyAccrualType::SlotQuestReward);
    RetireFinishedQuest();
    SendResult(std::move(onEnd));
}

void SlotMachineController::GetJackpot(Action onEnd) {
    // The server can only pay for pieces that it knows of.
    SendResult([onEnd] { ClaimJackpot(onEnd); });
}

// The move being played is the batch's last until the server accepts it.
bool SlotMachineController::IsCurrentMoveUnaccepted() const { return !_rewardedRouletteResult.empty(); }

std::span<const SlotRouletteMove> SlotMachineController::UnsentMoves() const {
    // With five moves in the batch and three in flight, this is the last two. The span points into
    // the vector, so it must not be kept across a change to the batch.
    return std::span(_rewardedRouletteResult).subspan(_sendingCount);
}

void SlotMachineController::SendResult(Action onEnd) {
    // One upload runs at a time, since a single count marks the moves in flight.
    if (_sendingCount > 0)
        return _waitingRequests.push_back(std::move(onEnd));
    // The count is fixed here because moves played during the upload are appended behind it. With
    // nothing to send, `onEnd` runs at once and no request goes out.
    _sendingCount = _rewardedRouletteResult.size();
    if (_sendingCount == 0)
        return Invoke(onEnd);

    JsonArray sent;
    for (const SlotRouletteMove& move : std::span(_rewardedRouletteResult).first(_sendingCount))
        sent.Add(JsonObject({{"type", static_cast<int>(move.MoveType)},
                             {"multiple", move.Multiplier},
                             {"quest_chips", move.QuestChips}}));
    RefreshCurrencyBar();
    GameServerDataProvider::Instance()->SendRouletteResult(
        Guard([this, sent, onEnd](ClientResult result, const JsonNode& reply) {
            OnResultSent(result, reply, sent, onEnd);
        }),
        sent);
}

void SlotMachineController::OnResultSent(ClientResult result, const JsonNode& reply, const JsonNode& sent,
                                         const Action& onEnd) {
    if (result == ClientResult::Success) {
        // `AcceptUpload` has to come first: it sets `_sendingCount` back to 0, and until then any
        // `SendResult` made by `onEnd` or by the waiting requests would only be queued again.
        AcceptUpload(reply["player"]);
        Invoke(onEnd);
        return ServeWaitingRequests();
    }
    HideSlotWindow();
    if (result == ClientResult::Error_Roulette_Moves_Not_Equal) {
        DropBatch(Format("{0}. Error_Roulette_Moves_Not_Equal", NameOf(result)), sent);
        // What waited on the upload is forgotten when the read ends at its message, which another message may
        // replace: the claim of a jackpot would go out later, on the next upload, without a tap.
        GameManager::Instance()->PlayerUpdateData(Guard([this] { ServeWaitingRequests(); }),
                                                  Guard([this] { _waitingRequests.clear(); }));
        return Invoke(onEnd);
    }
    // The batch stays marked as in flight until the retry button or a profile read drops it, so no
    // new upload starts while the message is open.
    _dropFailedBatch = [this, result, sent] {
        DropBatch(Format("{0}. Ошибка при отправке результатов рулетки", NameOf(result)), sent);
        _waitingRequests.clear();
    };
    ShowNetworkError(Guard([this] {
        InvokeOnce(_dropFailedBatch);
        GameManager::Instance()->PlayerUpdateData([] { GUIController::Instance()->ShowStoreFromBook(); });
    }));
}

void SlotMachineController::AcceptUpload(const JsonNode& player) {
    // The old count marks the end of the accepted moves, and setting it to 0 turns all that remain
    // after the erase into unsent ones. Analytics are reported here, so a dropped batch is never
    // reported.
    const auto accepted = _rewardedRouletteResult.begin() + static_cast<ptrdiff_t>(std::exchange(_sendingCount, 0));
    std::for_each(_rewardedRouletteResult.begin(), accepted, ReportMove);
    _rewardedRouletteResult.erase(_rewardedRouletteResult.begin(), accepted);
    _isFirstResultSend = true;
    bool isRead = false;
    try {
        // The parser may fail by returning false or by throwing; both lead to a full profile read.
        isRead = PlayerParser::ParsePlayerSlotData(Player(), player);
    } catch (const std::exception& error) {
        Log::Error(std::string("The server's slot data cannot be read: ") + error.what());
    }
    // The moves were accepted all the same, so only the new queue, and perhaps the quest, are missing.
    if (!isRead)
        return GameManager::Instance()->PlayerUpdateData();
    SkipUnsentMoves();
    RefreshCurrencyBar();
    // Balances read during the upload could not be placed before or after its moves, so they are
    // checked once it has ended.
    if (std::exchange(_areBalancesInDoubt, false))
        PlayerManager::Instance()->CheckCurrency();
}

// Moves played during the failed upload are dropped along with those sent. `Settled` keeps the
// current move from being paid or refunded afterwards.
void SlotMachineController::DropBatch(const std::string& message, const JsonNode& sent) {
    _rewardedRouletteResult.clear();
    _sendingCount = 0;
    _stage = Stage::Settled;
    _isFirstResultSend = true;
    Outside::CrashReporter().LogException(std::runtime_error(message + "\n" + sent.ToFormattedString()));
}

void SlotMachineController::ServeWaitingRequests() {
    // The list is emptied before the loop because `SendResult` may add to it. With two unsent
    // moves and three requests, the first starts an upload and the other two wait again.
    for (Action& onEnd : std::exchange(_waitingRequests, {}))
        SendResult(std::move(onEnd));
}

/// Brings the queue and the quest, as the server has just sent them, up to the moves played since.
void SlotMachineController::SkipUnsentMoves() {
    // If the server sent a progress of 4 and the unsent moves bring 2 and 3 chips, the result is
    // 9. While the second is still `Taken` it is 6, and `UpdateQuest` adds the 3 later.
    for (const SlotRouletteMove& move : UnsentMoves()) {
        if (!Player().RouletteMoves.empty())
            Player().RouletteMoves.pop_front();
        // The chips of a move whose reels still turn count when they stop.
        if (_stage != Stage::Taken || &move != &_rewardedRouletteResult.back())
            Player().SlotQuestProgress = SaturatingAdd(Player().SlotQuestProgress, move.QuestChips);
    }
    // A quest that the unsent moves complete was finished locally before the server knew of it. It
    // stays in place while its reward is still waiting in `_finishedQuest`.
    if (!UnsentMoves().empty() && !_finishedQuest)
        RetireFinishedQuest();
}

void SlotMachineController::OnProfileRead() {
    // The message of a server status replaces the upload's own, and signs in anew instead.
    InvokeOnce(_dropFailedBatch);
    SkipUnsentMoves();
    CatchUpBalances(true);
}

/// The balances that the server has just sent lack the unsent moves, and hold all that a sent one paid.
void SlotMachineController::CatchUpBalances(bool werePiecesRead) {
    // Pieces that were not read still hold their local value, so crediting a jackpot move again
    // would count its pieces twice.
    const auto wasRead = [&](const SlotRouletteMove& move) {
        return werePiecesRead || CurrencyOf(move) != CurrencyType::jackpot;
    };
    _areBalancesInDoubt = _sendingCount > 0;
    const auto unsent = UnsentMoves();
    const bool isRewardOwed = _stage == Stage::Taken || _stage == Stage::Counted;
    for (const SlotRouletteMove& move : unsent) {
        // Say the server sends 20 energy and the unsent moves bet 3 and 2, the second still owed
        // its reward: energy becomes 15, only the first reward is credited here, and `RewardUser`
        // pays the second.
        ChangeEnergy(-move.Multiplier);
        if (wasRead(move) && (!isRewardOwed || &move != &unsent.back()))
            CreditMove(move);
    }
    // A bet just placed is not in the batch yet, so the loop has missed it.
    if (_stage == Stage::BetPlaced)
        ChangeEnergy(-_moveMultiplier);
    // No unsent moves means that the current one has been sent, and the balances are taken to hold
    // its reward and that of the quest it finished. Neither may be paid again.
    if (isRewardOwed && unsent.empty()) {
        _finishedQuest.reset();
        // After a currency read a jackpot move stays owed, because its pieces were not part of
        // that read.
        if (wasRead(_currentResult))
            _stage = Stage::Settled;
    }
}

} // namespace Fablekit
