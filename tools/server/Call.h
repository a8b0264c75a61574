#pragma once

#include "server/Catalogue.h"
#include "server/Messages.h"
#include "server/Player.h"
#include "server/Store.h"

#include <random>

namespace Fablekit::Server {

/// A request that is malformed or names something unknown. Nothing that it changed is kept.
struct BadRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One request to the game API, with all that its rule may read and change.
struct Call {
    const Request& request;
    const Settings& settings;
    const Catalogue& catalogue;
    Store& store;
    std::mt19937& random;
    UnixTime now;
    std::string device;
    /// Saved when the rule returns. Its user id is empty while the device has no account.
    Player player;

    /// These throw `BadRequest` for what is missing or of the wrong kind.
    std::string Field(const std::string& name) const;
    Json Body() const;
    static Json Parse(const std::string& text);
    static std::string Text(const Json& object, const std::string& name);
    static int Integer(const Json& object, const std::string& name);

    bool HasAccount() const { return !player.UserId.empty(); }
    bool IsVip() const { return settings.Vip || player.VipUntil > now; }
    int RewardMultiplier() const { return IsVip() ? settings.VipMultiplier : 1; }
};

template <class Map> const auto& Known(const Map& entries, const std::string& id) {
    const auto found = entries.find(id);
    if (found == entries.end())
        throw BadRequest("unknown id \"" + id + "\"");
    return found->second;
}

/// Takes the price from the balance, unless that is too small.
bool Pay(int& balance, int price);

/// A reply's "result_entity". Each path has its own result codes; docs/protocol.md lists them.
Json Result(int code, Json payload = Json::object());

} // namespace Fablekit::Server
