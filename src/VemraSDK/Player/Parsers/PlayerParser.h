#pragma once

#include "Platform/Base/JsonNode.h"
#include "VemraSDK/Player/Entities/PlayerEntity.h"

namespace Fablekit {

/// Reads the server's "player" object, and the replies that carry a piece of it, into a profile.
/// A reader throws on a node that is not an object and on data it cannot use; what it stored before that stays.
class PlayerParser {
public:
    static void ParsePlayerPart(PlayerEntity& entity, const JsonNode& json);
    /// A save that cannot be read is logged and left out.
    static void ParseHistoryPart(PlayerEntity& entity, const JsonNode& json);
    /// The queue of moves, the quest and the energy timer. A queue that cannot be read is logged and left empty, and
    /// then the answer is false.
    static bool ParsePlayerSlotData(PlayerEntity& entity, const JsonNode& json);

    static void ParsePlayerRouletteAdditionalData(PlayerEntity& entity, const JsonNode& json);
    /// The reply to a jackpot claim.
    static void ParsePlayerCurrencyData(PlayerEntity& entity, const JsonNode& json);
    /// The reply to a currency refresh.
    static void ParsePlayerFullCurrencyData(PlayerEntity& entity, const JsonNode& json);
    /// The reply to a reward claim.
    static void ParsePlayerAwardData(PlayerEntity& entity, const JsonNode& json);
    static void ParseNextKeysUpdate(PlayerEntity& entity, const JsonNode& json);

    /// The document in which the device keeps the saves of mini-stories.
    static JsonNode MakeJsonMiniBooksPart(const PlayerEntity& entity);
    /// The saves of that document. One that cannot be read is logged and left out.
    static BookSaves GetHistoryPart(const JsonNode& json);
};

} // namespace Fablekit
