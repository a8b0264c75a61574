/*
 * Fills one ChapterConfig from two JSON files: Parse takes the starting save from the chapter's
 * file, and ParseBook takes the rest from the book's. ParseBook reads its sections one by one
 * behind a guard that logs an exception and lets the next section go on. The options need two
 * passes in a fixed order, because both write to the same map of types.
 */
#include "Core/Configuration/Parsers/StoryConfigurationParser.h"

#include "Core/Configuration/Parsers/ContentReading.h"
#include "Core/Tools/VemraLogger.h"
#include "Services/CorvaneSDKWrapper.h"
#include "VemraSDK/Player/Parsers/StorySaveDataParser.h"

#include <functional>

namespace Fablekit {

using namespace ContentReading;

namespace {

// The name serves only the log line. The exception ends here, so whatever the reader stored before
// it stays.
void GuardSection(const std::string& name, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& error) {
        VemraLogger::LogError("HistoryConfigurationParser.Init: reading json " + name + " node error", error);
    }
}

template <class Value, class Reader>
void ReadSection(const JsonNode& json, const std::string& name, OrderedMap<Value>& map, Reader read) {
    // Clearing comes before the guarded reading, so an absent or broken section leaves nothing
    // from an earlier file. If the third of five entries fails, the first two stay and the last
    // three are not read.
    map.Clear();
    GuardSection(name, [&] {
        for (const auto& [key, value] : MembersOf(json[name]))
            map.Add(key, std::invoke(read, value));
    });
}

/// Throws while no remote table holds the value.
bool AdOptionsEnabled() {
    return CorvaneSDKWrapper::GetRemoteConfigInt(CorvaneSDKRemoteConfigKeys::AD_OPTIONS_ENABLED) > 0;
}

StoryConfigurationActorEntity ActorOf(const JsonNode& json) {
    StoryConfigurationActorEntity actor;
    StoryConfigurationActorParser::Parse(actor, json);
    return actor;
}

} // namespace

void StoryConfigurationActorParser::Parse(StoryConfigurationActorEntity& entity, const JsonNode& json) {
    RequireObject(json);
    entity = {TextOf(json["name"]), TextOf(json["character_preset"])};
}

void StoryConfigurationParser::Parse(ChapterConfig& entity, const JsonNode& json) {
    RequireObject(json);
    // The save is created even when the file has no "default", so users of the entity find an
    // object there and not a null pointer.
    entity.Default = std::make_shared<StorySaveDataEntity>();
    if (!json["default"].IsNull())
        StorySaveDataParser::Parse(*entity.Default, json["default"]);
}

void StoryConfigurationParser::ParseBook(ChapterConfig& entity, const JsonNode& json) {
    constexpr auto list = &JsonNode::AsStringList;

    RequireObject(json);
    // These two texts are read outside the guard, so an exception here would end the whole
    // reading.
    entity.NarratorName = TextOf(json["narrator_name"]);
    entity.WardrobeBackground = TextOf(json["wardrobe_background"]);
    ReadSection(json, "actors", entity.Actors, ActorOf);
    ReadSection(json, "rewards", entity.Rewards, PriceOf);
    ParseOptions(entity, json);
    ReadSection(json, "clothes", entity.Clothes, PriceOf);
    ReadSection(json, "heads", entity.Heads, PriceOf);
    ReadSection(json, "sounds", entity.Sounds, FileNameOf);
    ReadSection(json, "backgrounds", entity.Backgrounds, TextOf);
    ReadSection(json, "characters", entity.Characters, FileNameOf);
    ReadSection(json, "images", entity.Images, TextOf);
    ReadSection(json, "heads_sets", entity.HairStyles, list);
    ReadSection(json, "clothes_sets", entity.OutfitStyles, list);
    ReadSection(json, "wardrobe_backgrounds_for_parts", entity.WardrobeBackgroundsForParts, TextOf);
    ReadSection(json, "customize_task_heads_sets", entity.CustomizeTaskHairStyles, list);
    ReadSection(json, "customize_task_clothes_sets", entity.CustomizeTaskOutfitStyles, list);
    ReadSection(json, "min_level_availability_hairs_mapping", entity.MinLevelAvailabilityHairsMapping, TextOf);
    ReadSection(json, "min_level_availability_outfits_mapping", entity.MinLevelAvailabilityOutfitsMapping, TextOf);
    ReadSection(json, "real_chapter_index", entity.RealChapterIndex, &JsonNode::AsInt);
}

void StoryConfigurationParser::ParseOptions(ChapterConfig& entity, const JsonNode& json) {
    // Both maps are emptied before either pass. Clearing the types in the second pass would lose
    // what the first one stored.
    entity.OptionsTypes.Clear();
    entity.OptionsCosts.Clear();
    // The ad options go first, since the second pass keeps a type that is already set. An option
    // listed in both with a price of 5 keeps its type from "ads_options" and still gets the cost
    // 5. Each pass has its own guard, so a failure among the ad options does not stop the costs
    // from being read.
    GuardSection("options", [&] { ParseAdsOptions(entity, json); });
    GuardSection("options", [&] { ParseOptionsCosts(entity, json); });
}

void StoryConfigurationParser::ParseAdsOptions(ChapterConfig& entity, const JsonNode& json) {
    // The remote switch is asked for inside the loop, so a book without ad options does not depend
    // on it. If the switch throws, no id from this list is stored, and "options" then types those
    // it holds by price. With the switch off, the listed options are free.
    for (const JsonNode& id : ElementsOf(json["ads_options"]))
        entity.OptionsTypes.Add(TextOf(id), AdOptionsEnabled() ? ChoseOption::Type::Ad : ChoseOption::Type::Free);
}

void StoryConfigurationParser::ParseOptionsCosts(ChapterConfig& entity, const JsonNode& json) {
    for (const auto& [id, value] : MembersOf(json["options"])) {
        const int cost = PriceOf(value);
        entity.OptionsCosts.Add(id, cost);
        // The type follows the price after clamping: 5 gives Premium, while 0 and -3 both give
        // Free.
        entity.OptionsTypes.TryAdd(id, cost > 0 ? ChoseOption::Type::Premium : ChoseOption::Type::Free);
    }
}

} // namespace Fablekit
