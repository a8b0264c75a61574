/*
 * Changes the player's crystals, keys, money and energy, and tells listeners how far each one
 * moved. The increment methods work on the local figures first and pass the change that really
 * happened to the matching event. Replies that carry balances go through ReadBalances, which runs
 * one parser over the live player and raises the silent update whether or not the parser
 * succeeded. CheckCurrency and ReadProfileAgain send the requests that bring the local figures
 * back in line with the server.
 */
#include "Platform/Base/Math.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Player/Parsers/PlayerParser.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Player/ProfileRequests.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/MessagesWindow.h"

namespace Fablekit {
namespace {

/// A server's balance may already stand at the edge of the range: the balance stops there. Gives the real change.
int Add(int& balance, int delta) {
    // With a balance 5 below the largest int and a delta of 10, the balance stops at the limit and
    // the result is 5, so listeners never hear of crystals or coins that were not added.
    const int before = std::exchange(balance, SaturatingAdd(balance, delta));
    return balance - before;
}

} // namespace

void PlayerManager::IncrementCrystals(int delta, CurrencyAccrualType accrualType) {
    using enum CurrencyAccrualType;
    if (delta == 0)
        return;
    // Only gains of type Award or Daily are multiplied; spending and other sources pass unchanged.
    // The type is replaced too, so analytics gets the multiplied amount as RewardedAds.
    if (delta > 0 && Player()->Vip && (accrualType == Award || accrualType == Daily)) {
        // The product is formed in 64 bits and then clamped, since an int product could overflow
        // first. A delta of 10 with a multiplier of 3 gives 30.
        delta = ClampToInt(int64_t{delta} * GetActiveMultiplierForVip());
        accrualType = RewardedAds;
    }
    if (accrualType != Undefined)
        AnalyticsHelper::AccrualCrystals(delta, accrualType);
    PureIncrementGems(delta);
}

void PlayerManager::PureIncrementGems(int delta) {
    Log::Warning("PureIncrementGems");
    onPlayerCrystalsUpdate(Add(Player()->Crystals, delta));
}

void PlayerManager::IncrementKeys(int delta) {
    if (delta == 0)
        return;
    onPlayersKeysUpdate(Add(Player()->Keys, delta));
}

void PlayerManager::IncrementMoney(int delta, CurrencyAccrualType accrualType) {
    if (delta == 0)
        return;
    // Analytics below gets the requested delta, while the event gets this clamped change.
    const int change = Add(Player()->Money, delta);
    if (accrualType != CurrencyAccrualType::Undefined)
        AnalyticsHelper::AccrualMoney(delta, accrualType);
    onPlayerMoneyUpdate(change);
}

void PlayerManager::IncrementEnergy(int delta, CurrencyAccrualType accrualType) {
    // ChangeEnergy decides the new figure, so the change is measured around it. A zero delta still
    // raises the event, unlike in the other increments.
    const int before = Player()->Energy;
    Player()->ChangeEnergy(delta);
    if (delta != 0 && accrualType != CurrencyAccrualType::Undefined)
        AnalyticsHelper::AccrualEnergy(delta, accrualType);
    onPlayerEnergyUpdate(Player()->Energy - before);
}

void PlayerManager::CallEventsNeedUpdateKeys(int newValue) {
    // Raises the event without writing Keys: a newValue of 7 against 5 keys reports 2, and an
    // equal value reports nothing.
    if (newValue != Player()->Keys)
        onPlayersKeysUpdate(ClampToInt(int64_t{newValue} - Player()->Keys));
}

int PlayerManager::GetActiveMultiplierForVip() const { return Player()->Vip ? Player()->SubscriptionMultiplier : 1; }

void PlayerManager::SetUserVip(const std::string& /*vipId*/) {
    Player()->Vip = true;
    PlayerVipStatusWasChanged();
}

void PlayerManager::CheckCurrency(Action onSuccess, Action onFailure) {
    ProfileRequests::Instance()->UserGetCurrency([=, this](ClientResult result, const JsonNode& reply) {
        // A reply that arrives but cannot be parsed counts as a failure as well.
        if (result != ClientResult::Success || !ReadCurrencyResponce(reply))
            return Invoke(onFailure);
        Invoke(onSuccess);
        PlayerVipStatusWasChanged();
    });
}

void PlayerManager::ReadProfileAgain(Action then) {
    // A failed read does not drop the caller's action: the retry button calls this method again
    // with the same one, which runs once a read succeeds.
    ProfileRequests::Instance()->UserGetInfo([this, then](ClientResult result, const JsonNode& player) {
        // The caller would judge its request against the figures that the server has contradicted.
        if (result != ClientResult::Success || !Initialize(player))
            return GUIController::Instance()->MessagesWindow()->ShowNetworkError(
                "retry", [this, then] { ReadProfileAgain(then); });
        onPlayerCurrencySilentUpdate();
        // The server may have moved a book too: a chapter bought or restarted, or given with a girl's level.
        PlayerBooksDataWasChanged();
        Invoke(then);
    });
}

bool PlayerManager::UpdateJackpotCurrency(const JsonNode& json) {
    return ReadBalances(PlayerParser::ParsePlayerCurrencyData, json);
}

bool PlayerManager::ReadCurrencyResponce(const JsonNode& json) {
    if (!ReadBalances(PlayerParser::ParsePlayerFullCurrencyData, json))
        return false;
    onPlayerCurrencyRead();
    return true;
}

bool PlayerManager::ReadAwardResponce(const JsonNode& json) {
    return ReadBalances(PlayerParser::ParsePlayerAwardData, json);
}

bool PlayerManager::ReadBalances(void (*parse)(PlayerEntity&, const JsonNode&), const JsonNode& json) {
    bool wasRead = true;
    try {
        // The parser writes straight into the live player and nothing is rolled back. Only
        // FormatError is turned into a false result; other exceptions go on to the caller.
        parse(*Player(), json);
    } catch (const FormatError& error) {
        Log::Error(std::string("The server's balances cannot be read: ") + error.what());
        wasRead = false;
    }
    // Even a reply that fails half-way has changed some of them.
    onPlayerCurrencySilentUpdate();
    return wasRead;
}

} // namespace Fablekit
