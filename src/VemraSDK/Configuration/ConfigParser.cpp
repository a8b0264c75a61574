/*
 * Fills a GameConfig from JSON in two sections, languages and shop bundles. Each section empties
 * its own part of the target and then reads inside ReadSection, which logs an exception instead of
 * passing it on. A failure in the languages therefore does not keep the shop bundles from being
 * read.
 */
#include "VemraSDK/Configuration/ConfigParser.h"

#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/Event.h"
#include "Platform/Base/JsonNode.h"
#include "VemraSDK/Slots/SlotTypes.h"

#include <algorithm>

namespace Fablekit {
namespace {

// The exception leaves `read` at the entry that failed, so the entries after it are not read
// either. A null document takes the same path as bad content.
void ReadSection(const JsonNode& json, const char* errorLine, const Action& read) {
    try {
        if (json.IsNull())
            throw NullReferenceError("The game configuration is absent");
        read();
    } catch (const std::exception& error) {
        VemraLogger::LogError(errorLine, error);
    }
}

} // namespace

ShopBundleInfo::ShopBundleInfo(const JsonNode& json)
    : Id(json["id"].AsOptionalString()), Name(json["name"].AsOptionalString()),
      Description(json["description"].AsOptionalString()), ImageUrl(json["image_url"].AsOptionalString()),
      Price(json["price"].AsInt()), RewardValue(json["reward_value"].AsInt()) {
    const std::string rewardName = json["reward_type"].Value();
    const auto rewardType = ParseEnum<CurrencyType>(rewardName);
    if (!rewardType)
        throw FormatError("\"" + rewardName + "\" is not a currency");
    RewardType = *rewardType;
}

void ConfigParser::Parse(GameConfig& entity, const JsonNode& json) {
    ParseLanguages(entity, json);
    ParseBundles(entity, json);
}

void ConfigParser::ParseLanguages(GameConfig& entity, const JsonNode& json) {
    // Cleared outside the guarded read, so that a failed one cannot leave languages from an
    // earlier parse.
    entity.AvailableLanguages.Clear();
    ReadSection(json, "StoryConfigurationParser.Init: reading json chapters node error", [&] {
        for (const auto& [code, entry] : json["languages"].Members()) {
            // Built apart and added only once it is whole: if the second of three languages
            // throws, the result holds just the first.
            LocalizationConfig language;
            LocalizationParser::Parse(language, entry);
            entity.AvailableLanguages.Add(code, std::move(language));
        }
    });
}

void ConfigParser::ParseBundles(GameConfig& entity, const JsonNode& json) {
    entity.ShopBundles.clear();
    ReadSection(json, "StoryConfigurationParser.Init: reading json shop bundles node error", [&] {
        // An entry whose constructor throws is not added, and those before it stay.
        for (const JsonNode& entry : json["shop_bundles"].Elements())
            entity.ShopBundles.emplace_back(entry);
    });
}

void LocalizationParser::Parse(LocalizationConfig& entity, const JsonNode& json) {
    entity.StarterBook = json["default_book"].Value();
    entity.FirstShelf = json["library_first_shelf"].AsStringList();
    entity.SecondShelf = json["library_second_shelf"].AsStringList();
    const std::vector<std::string> finished = json["finished_books"].AsStringList();
    // The available list decides which books exist; the finished list only marks them. With "a"
    // and "b" available and "b" and "c" finished, "a" is unfinished, "b" is finished and "c" does
    // not appear.
    for (const std::string& id : json["available_books"].AsStringList())
        entity.AvailableBooks.Add(id, {.isFinished = std::ranges::count(finished, id) > 0});
}

} // namespace Fablekit
