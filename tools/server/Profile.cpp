/*
 * Brings a player up to date with the clock and builds the JSON that describes one. CatchUp
 * settles first looks, refills and the quest, and Game runs it on a stored player before any rule
 * does. Currencies writes the balances and timers; Whole lays them over the stored player and adds
 * relationships, settings and the encrypted slot moves.
 */
#include "server/Profile.h"

#include "server/Cipher.h"
#include "server/Rules.h"

#include <ctime>

namespace Fablekit::Server::Profile {
namespace {

void Replenish(int& balance, UnixTime& next, const Refill& refill, UnixTime now) {
    if (balance < refill.Limit && next <= now) {
        // With 600 seconds, an amount of 1 and a limit of 5, a balance of 1 due at 1000 and seen
        // at 2300 gets 1300 / 600 + 1 = 3 refills. It becomes 4 and next moves to 2800, which
        // keeps the time already waited. The sum is 64 bits wide so that a long absence cannot
        // overflow it before the limit applies.
        const int64_t due = (now - next) / refill.Seconds + 1;
        balance = static_cast<int>(std::min<int64_t>(refill.Limit, balance + due * refill.Amount));
        next += due * refill.Seconds;
    }
    // A full balance earns nothing: its wait begins with the request that spends from it.
    if (balance >= refill.Limit)
        next = now + refill.Seconds;
}

std::string DateText(UnixTime time) {
    const std::time_t seconds = time;
    std::tm parts{};
    char text[32];
    return {text, std::strftime(text, sizeof text, "%FT%T", gmtime_r(&seconds, &parts))};
}

/// The app counts down from this date's time of day, so it holds the time left and carries no zone.
std::string NextUpdate(const Call& call) {
    const UnixTime midnight = call.now - call.now % Day;
    const UnixTime next = call.player.NextDailyReward > call.now ? call.player.NextDailyReward : midnight + Day;
    // At 10:00 with no reward pending, 14 hours are left and the text ends in "T14:00:00". Exactly
    // at midnight a full day is left, which would read as 00:00:00, so it is held at 23:59:59.
    return DateText(midnight + std::min(next - call.now, Day - 1));
}

Json Relationships(const Call& call) {
    Json books = Json::object();
    for (const Catalogue::Girl& girl : call.catalogue.Girls) {
        const auto level = call.player.GirlLevels.find(girl.Id);
        // A girl without a stored level is at 0. Counting in a set gives 0 or 1, so "is_available"
        // is a number, not a boolean.
        books[girl.Book][girl.Id] = {{"levels", girl.Levels},
                                     {"current_level", level == call.player.GirlLevels.end() ? 0 : level->second},
                                     {"is_available", call.player.MetGirls.count(girl.Id)}};
    }
    return books;
}

} // namespace

void Register(Call& call) {
    std::random_device entropy;
    call.player = {};
    call.player.UserId = Md5Hex(call.device + std::to_string(entropy()) + std::to_string(entropy()));
    call.player.DeviceId = call.device;
    call.player.Add(call.settings.Start);
    // Both timers are set before CatchUp, which would take their initial 0 for refills overdue
    // since 1970. QuestEnd stays 0, and that is what brings the first quest.
    call.player.NextKeys = call.now + call.settings.KeyRefill.Seconds;
    call.player.NextEnergy = call.now + call.settings.EnergyRefill.Seconds;
    CatchUp(call);
}

void CatchUp(Call& call) {
    Player& player = call.player;
    // Repeated at every catch-up, so that players with an account also get the looks of books
    // added later. Those already owned are ignored by the set.
    player.Outfits.insert(call.catalogue.FirstOutfits.begin(), call.catalogue.FirstOutfits.end());
    player.Heads.insert(call.catalogue.FirstHeads.begin(), call.catalogue.FirstHeads.end());
    Replenish(player.Keys, player.NextKeys, call.settings.KeyRefill, call.now);
    Replenish(player.Energy, player.NextEnergy, call.settings.EnergyRefill, call.now);
    if (player.QuestEnd <= call.now)
        Slots::GiveNextQuest(call);
}

int PendingVipCrystals(const Call& call) {
    return call.IsVip() && call.player.NextVipCrystals <= call.now ? call.settings.VipDailyCrystals : 0;
}

Json Currencies(const Call& call) {
    // The copy cuts the player down to its base; the player itself would be written with all its
    // members.
    Json currencies = Balances(call.player);
    currencies.update({{"next_energy_time", call.player.NextEnergy},
                       {"next_keys_update", DateText(call.player.NextKeys) + "Z"},
                       {"subscription", int{call.IsVip()}},
                       {"subscription_crystals", PendingVipCrystals(call)},
                       {"available_daily_free_reward", int{call.player.NextDailyReward <= call.now}},
                       {"next_update", NextUpdate(call)},
                       {"daily_ads_watched_count", 0},
                       {"offerwall_crystals", 0}});
    return currencies;
}

Json Whole(const Call& call) {
    const Settings& settings = call.settings;
    Json profile = call.player;
    // The plain moves are dropped here and return below only encrypted, as "roulette_moves".
    for (const char* name : UnsentPlayerFields)
        profile.erase(name);
    profile.update(Currencies(call));
    profile.update(
        {{"user_devices ", Json::array({call.device})},
         {"country", settings.Country},
         {"language_change_available", 1},
         {"tutorial_step", settings.TutorialStep},
         {"relationships", Relationships(call)},
         {"chapter_cost_crystal", settings.MiniStoryCrystals},
         {"subscription_bonus_multiplier", settings.VipMultiplier},
         {"roulette_type", settings.RouletteType},
         {"roulette_moves", Cipher(settings.CipherSalt, settings.CipherIv).Encrypt(call.player.Moves.dump())},
         {"base_energy", settings.EnergyRefill.Limit},
         {"ads_useless_energy", settings.AdEnergy},
         {"jackpot_reward_count", settings.JackpotPieces},
         {"jackpot_reward", settings.Jackpot}});
    return {{"player", profile}};
}

} // namespace Fablekit::Server::Profile
