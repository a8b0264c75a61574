/*
 * Fills a catalogue book from its JSON entry, with two ways of treating errors. Plain fields are
 * read directly, so an exception there leaves the constructor and no book is made. Chapters,
 * photos, audio messages, icons and girls go through ReadMembers, which catches and logs the
 * exception, so the book survives with what was read so far.
 */
#include "VemraSDK/Books/BookEntity.h"

#include "Core/Configuration/Parsers/BookMediaParser.h"
#include "Platform/Base/Log.h"

namespace Fablekit {

using namespace ContentReading;

namespace {

/// Hands over the members of a section until one fails; `errorHead` opens the line that is logged then.
template <class Reader> void ReadMembers(const JsonNode& section, const std::string& errorHead, Reader read) {
    // The try surrounds the whole loop, so a bad entry also ends its section: if the second of
    // three photos fails, the first stays and the third is not read.
    try {
        for (const auto& [key, value] : MembersOf(section))
            read(key, value);
    } catch (const std::exception& error) {
        Log::Error(errorHead + error.what());
    }
}

std::string NodeError(const std::string& node) {
    return "StoryConfigurationParser.Init: reading json " + node + " node error";
}

void ReadMedia(const JsonNode& json, const std::string& key, OrderedMap<int>& prices, OrderedMap<std::string>& paths) {
    ReadMembers(json[key], NodeError(key) + "\n", [&](const std::string& id, const JsonNode& entry) {
        BookMediaEntity media;
        BookMediaParser::Parse(media, entry);
        // Both maps are written after Parse has succeeded, so an entry that fails to parse leaves
        // neither a price nor a path.
        prices.Set(id, media.Price);
        paths.Set(id, media.Path);
    });
}

} // namespace

BookEntity::BookEntity(std::string bookId, const JsonNode& json) : Id(std::move(bookId)) {
    RequireObject(json);
    IsActive = json["is_active"].AsBool();
    IsMiniStory = json["is_mini_story"].AsBool();
    LocalizationPath = TextOf(json["localization"]);
    IsFinished = json["is_finished"].AsBool();
    Ministories = json["ministories"].AsStringList();
    LockedCountries = json["locked_countries"].AsStringList();

    ReadMembers(json["chapters"], "[BookEntity] Reading info chapters error " + TextOf(json["chapters"]) + "\n",
                [this](const std::string& id, const JsonNode& entry) { Chapters.Set(id, InfoChapter(entry)); });
    ReadMedia(json, "photos", Photos, PhotosPaths);
    ReadMedia(json, "audio_messages", AudioMessages, AudioMessagesPaths);
    ReadMembers(json["girls_icons"], NodeError("girls icons") + "\n",
                [this](const std::string& key, const JsonNode& path) { GirlsIconsPath.Set(key, TextOf(path)); });
    ReadMembers(json["girls"], NodeError("girls") + " ", [this](const std::string& id, const JsonNode& girl) {
        RequireObject(girl);
        Girls.Set(id, {TextOf(girl["avatar_path"]), TextOf(girl["background_path"]), TextOf(girl["ministory_id"])});
    });
}

} // namespace Fablekit
