/*
 * Fills a chapter's catalogue entry from its JSON object and answers whether the chapter is
 * published in a language. Anything but an object throws before a field is read.
 */
#include "Core/Configuration/Entities/InfoChapter.h"

#include "Core/Configuration/Parsers/ContentReading.h"

#include <algorithm>

namespace Fablekit {

using namespace ContentReading;

InfoChapter::InfoChapter(const JsonNode& json) {
    RequireObject(json);
    Index = json["index"].AsInt();
    NeedBuy = json["need_buy"].AsBool();
    DefaultBgImageId = TextOf(json["default_bg_image"]);
    DefaultSoundId = TextOf(json["default_sound"]);
    // Only the last path segment is kept, so "books/one/config" becomes "config".
    ConfigPath = FileNameOf(json["config"]);
    ScenarioPath = FileNameOf(json["scenario"]);
    NextChapter = TextOf(json["next_chapter"]);
    BookConfigPath = FileNameOf(json["book_config"]);
    Localizations = json["available_localizations"].AsStringList();
}

// The match is exact, letter case included.
bool InfoChapter::HasLanguage(const std::string& language) const {
    return std::ranges::find(Localizations, language) != Localizations.end();
}

} // namespace Fablekit
