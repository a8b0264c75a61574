#pragma once

#include "Platform/Base/EnumNames.h"

namespace Fablekit {

/// Whether a request reached the game server and was served. The small values are the reply's own "status";
/// the large ones are decided on the device.
enum class GameServerStatus {
    Failed = 0,
    Ok = 1,
    UserBanned = 3,
    ServerIsOnMaintenance = 2,
    AccountUsedInAnotherDevice = 4,
    ClientInputInvalid = 800998,
    ClientIsLocked = 800999,
    ResponseBodyInvalid = 900998,
    AnotherServerError = 900999,
};

constexpr auto NameTable(GameServerStatus) {
    using enum GameServerStatus;
    return std::to_array<EnumName<GameServerStatus>>({
        {Failed, "Failed"},
        {Ok, "Ok"},
        {UserBanned, "UserBanned"},
        {ServerIsOnMaintenance, "ServerIsOnMaintenance"},
        {AccountUsedInAnotherDevice, "AccountUsedInAnotherDevice"},
        {ClientInputInvalid, "ClientInputInvalid"},
        {ClientIsLocked, "ClientIsLocked"},
        {ResponseBodyInvalid, "ResponseBodyInvalid"},
        {AnotherServerError, "AnotherServerError"},
    });
}

} // namespace Fablekit
