#pragma once

#include "VemraSDK/Generic/Singletons.h"
#include "VemraSDK/Network/ClientResult.h"
#include "VemraSDK/Player/Entities/PlayerEntity.h"
#include "VemraSDK/Slots/SlotAnimationGenerator.h"
#include "VemraSDK/Slots/SlotRouletteMove.h"

#include <span>

namespace Fablekit {

class JsonNode;

/// Plays the moves that the server has decided, credits their rewards and uploads them in batches.
///
/// A spin goes through `StartMove`, `GetNextMove`, `SetCurrentMove`, `UpdateQuest`, `RewardUser` and `EndMove`, or is
/// cut short by `AbandonMove`. Play goes on during an upload, so whatever the server sends may lag behind it: the moves
/// that it has not seen yet are laid over each reply.
class SlotMachineController : public GenericMBSingletone<SlotMachineController> {
public:
    int CurrentMultiplier() const { return _multiplierValues.at(_slotMultiplierIndex); }
    bool IsSuperBetActive() const { return _slotMultiplierIndex > NORMAL_BET_INDEX; }
    /// Raises the bet by one step, or goes back to the plain bet when the energy does not cover that.
    void UpdateMultiplier();
    /// Lowers the bet until the energy covers it.
    void CheckMultiplier();

    bool IsMoveAvailable() const;
    /// Takes the bet's energy.
    void StartMove();
    /// The head of the queue, with the chips to stop on. It stays in the queue.
    const SlotRouletteMove& GetNextMove();
    /// Takes that move from the queue into the batch, with the quest chips that its stop chips bring.
    void SetCurrentMove();
    const SlotRouletteMove& CurrentResult() const { return _currentResult; }
    static int GetResultReward(const SlotRouletteMove& move);
    int GetCurrentResultReward() const { return GetResultReward(_currentResult); }
    void RewardUser();
    void EndMove();
    /// A move that was taken is left for the server to credit; for one that was not, the bet comes back.
    void AbandonMove();

    /// Uploads the played moves. A request made during an upload is served when that one ends.
    /// `onEnd` is not called after the network-error message, which closes the slot window.
    void SendResult(Action onEnd = {});

    void UpdateQuest();
    std::vector<SlotChipHorizontalPosition> GetQuestChipsPosition() const;
    /// The quest that the current move has finished, until it is paid.
    const std::optional<SlotQuest>& FinishedQuest() const { return _finishedQuest; }
    void CompleteQuest(Action onEnd);

    void GetJackpot(Action onEnd);

    const SlotMachineData& Data() const { return _slotData; }
    Sprite GetChipImage(SlotChipType chipType) const { return _slotData.GetChipImage(chipType); }
    SlotCurrencyData GetCurrencyData(CurrencyType currencyType) const {
        return _slotData.GetChipCurrency(currencyType);
    }

protected:
    void OnAwakeAction() override;

private:
    /// How far the current move has come; `Settled` once nothing more is owed for it.
    enum class Stage { Settled, BetPlaced, Taken, Counted };

    static constexpr size_t NORMAL_BET_INDEX = 0;
    static constexpr std::array _multiplierValues{1, 2, 3, 5, 10};

    bool IsCurrentMoveUnaccepted() const;
    std::span<const SlotRouletteMove> UnsentMoves() const;
    void OnResultSent(ClientResult result, const JsonNode& reply, const JsonNode& sent, const Action& onEnd);
    void AcceptUpload(const JsonNode& player);
    void DropBatch(const std::string& message, const JsonNode& sent);
    void ServeWaitingRequests();
    void SkipUnsentMoves();
    void OnProfileRead();
    void CatchUpBalances(bool werePiecesRead);

    SlotMachineData _slotData;
    SlotAnimationGenerator _slotGenerator;
    size_t _slotMultiplierIndex = NORMAL_BET_INDEX;
    bool _isFirstResultSend = false;
    /// The moves played and not yet accepted by the server. The first `_sendingCount` of them are in flight.
    std::vector<SlotRouletteMove> _rewardedRouletteResult;
    size_t _sendingCount = 0;
    /// The balances were read during the upload, and may or may not hold its moves.
    bool _areBalancesInDoubt = false;
    std::vector<Action> _waitingRequests;
    /// Set while the message about a failed upload is open.
    Action _dropFailedBatch;
    SlotRouletteMove _nextMove;
    SlotRouletteMove _currentResult;
    int _moveMultiplier = 0;
    Stage _stage = Stage::Settled;
    std::optional<SlotQuest> _finishedQuest;
};

} // namespace Fablekit
