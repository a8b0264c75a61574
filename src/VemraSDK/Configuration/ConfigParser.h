#pragma once

#include "VemraSDK/Configuration/GameConfig.h"

namespace Fablekit {

/// Reads the "config" asset. Bad content never throws: it ends its section, and what came before it stays.
class ConfigParser {
public:
    static void Parse(GameConfig& entity, const JsonNode& json);
    static void ParseLanguages(GameConfig& entity, const JsonNode& json);
    static void ParseBundles(GameConfig& entity, const JsonNode& json);
};

class LocalizationParser {
public:
    /// Throws when a book is listed as available twice.
    static void Parse(LocalizationConfig& entity, const JsonNode& json);
};

} // namespace Fablekit
