#pragma once

#include "Core/Configuration/Entities/ChapterConfig.h"

namespace Fablekit {

class JsonNode;

/// Reads one entry of a book configuration's "actors".
struct StoryConfigurationActorParser {
    static void Parse(StoryConfigurationActorEntity& entity, const JsonNode& json);
};

/// Reads the two configuration files of a chapter. Either throws when its file is not a JSON object.
class StoryConfigurationParser {
public:
    /// The chapter's file, which holds the starting save.
    static void Parse(ChapterConfig& entity, const JsonNode& json);
    /// The book's file. A broken section is logged and costs only its own remaining entries.
    static void ParseBook(ChapterConfig& entity, const JsonNode& json);
    static void ParseOptions(ChapterConfig& entity, const JsonNode& json);

private:
    static void ParseAdsOptions(ChapterConfig& entity, const JsonNode& json);
    static void ParseOptionsCosts(ChapterConfig& entity, const JsonNode& json);
};

} // namespace Fablekit
