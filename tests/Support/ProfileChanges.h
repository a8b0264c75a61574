#pragma once

#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {

/// One request that can change the balances or what the player owns, as the windows make it.
struct ProfileChange {
    const char* Name;
    const char* Path;
    std::function<void(UnlockAction)> Make;
    /// What the profile must hold once it has heard the server, beside the balances.
    std::function<bool()> Holds = [] { return true; };
    /// What the server's profile must hold besides, before the change is made.
    const char* Start = "{}";
};

/// The purchases, rewards and raises in the sample's lighthouse book, for a player who has met iris. `note` makes an
/// action that notes a name, for the requests that answer with an action.
std::vector<ProfileChange> PurchasesAndRewards(const std::function<Action(std::string)>& note);

} // namespace Fablekit
