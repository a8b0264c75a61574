/*
 * Pays amounts that are claimed rather than won or bought. The story, daily and VIP claims first
 * record on the player that they were made, then add the amount; the developer gift keeps no
 * record and pays at each call.
 */
#include "server/Profile.h"
#include "server/Rules.h"

namespace Fablekit::Server::Rewards {
namespace {

enum { NothingDue, Granted };

} // namespace

Json ClaimStoryReward(Call& call) {
    const std::string id = call.Field("id");
    const int crystals = Known(call.catalogue.Rewards, id);
    // The insert is both check and record: a second claim of the same id inserts nothing and pays
    // nothing.
    if (!call.player.Rewards.insert(id).second)
        return Result(NothingDue);
    call.player.Add({.Crystals = crystals}, call.RewardMultiplier());
    return Result(Granted);
}

Json ClaimDailyReward(Call& call) {
    if (call.player.NextDailyReward > call.now)
        return Result(NothingDue, Profile::Currencies(call));
    // Counted from this claim, so missed days do not add up.
    call.player.NextDailyReward = call.now + Day;
    call.player.Add({.Crystals = call.settings.DailyCrystals}, call.RewardMultiplier());
    return Result(Granted, Profile::Currencies(call));
}

Json ClaimVipCrystals(Call& call) {
    const int crystals = Profile::PendingVipCrystals(call);
    if (crystals <= 0)
        return Result(NothingDue);
    call.player.NextVipCrystals = call.now + Day;
    // Paid once, without the multiplier of the claims above.
    call.player.Add({.Crystals = crystals});
    return Result(Granted);
}

Json ClaimDeveloperGift(Call& call) {
    call.player.Add(call.settings.DeveloperGift);
    return Result(Granted);
}

} // namespace Fablekit::Server::Rewards
