#pragma once

#include "Platform/Base/JsonNode.h"
#include "VemraSDK/Player/Entities/StorySaveDataEntity.h"

namespace Fablekit {

/// A reading save as JSON: the form of the server's saves, of the mini-story saves and of a chapter's default.
class StorySaveDataParser {
public:
    /// Overwrites every field and gives the save collections of its own.
    /// Throws when the node is not an object or the save date is out of range.
    static void Parse(StorySaveDataEntity& entity, const JsonNode& json);
    static JsonNode MakeJson(const StorySaveDataEntity& entity);
};

} // namespace Fablekit
