#pragma once

#include "server/Call.h"

/// The player as replies carry it, and what time does to it.
namespace Fablekit::Server::Profile {

/// Gives the device an account with the starting balances.
void Register(Call& call);
/// Grants the books' first looks and the refills that have come due, and replaces a quest that has run out.
void CatchUp(Call& call);

int PendingVipCrystals(const Call& call);

/// The balances with their timers and the state of the daily rewards.
Json Currencies(const Call& call);
/// {"player": the whole profile}
Json Whole(const Call& call);

} // namespace Fablekit::Server::Profile
