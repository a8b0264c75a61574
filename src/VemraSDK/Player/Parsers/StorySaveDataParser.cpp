/*
 * Converts a reading save between its JSON object and the entity, field by field. Parse and
 * MakeJson each spell out the keys, so a key changed in one must be changed in the other, or its
 * value is lost on the next round trip. The two collections are held by pointer: Parse makes new
 * ones, while MakeJson dereferences both and needs them non-null.
 */
#include "VemraSDK/Player/Parsers/StorySaveDataParser.h"

namespace Fablekit {

void StorySaveDataParser::Parse(StorySaveDataEntity& entity, const JsonNode& json) {
    // Checked before the first assignment, so a wrong node leaves the entity as it was.
    if (!json.IsObject())
        throw FormatError("A reading save is not a JSON object");
    entity.HeroName = json["hero_name"].Value();
    entity.LastBgImageId = json["last_bg_image"].Value();
    entity.LastSoundId = json["last_sound"].Value();
    entity.LastChapterId = json["last_chapter_id"].Value();
    entity.LastPartId = json["last_part_id"].Value();
    entity.ParentPartId = json["parent_part_id"].Value();
    entity.LastStepId = json["last_step_id"].AsInt();
    entity.LastHeroId = json["last_hero_id"].Value();
    entity.LastHeroClothId = json["last_hero_cloth_id"].Value();
    entity.LastHeroHeadId = json["last_hero_head_id"].Value();
    entity.HeroOutfitIdBeforeForce = json["outift_id_before_force"].Value();
    entity.HeroHeadIdBeforeForce = json["head_id_before_force"].Value();
    entity.BookComplete = json["book_complete"].AsBool();
    entity.ChapterProgress = json["chapter_progress"].AsFloat();
    entity.LastVersion = json["last_version"].AsInt();
    // MakeJson writes the ticks as text, so this read has to accept a string. A date out of range
    // throws here, after the fields above are overwritten but before the collections are replaced.
    entity.LastSaveDate = DateTime(json["last_save_date"].AsInt64());

    // A new list, not a cleared one: a copy of the entity that shares the old pointer keeps its
    // chapters.
    entity.CompletedChapters = std::make_shared<IdList>();
    for (const std::string& chapterId : json["completed_chapters"].AsStringList())
        entity.CompletedChapters->TryAdd(chapterId);
    entity.UsedOptions = std::make_shared<IdList>(json["used_options"].AsStringList());
}

JsonNode StorySaveDataParser::MakeJson(const StorySaveDataEntity& entity) {
    return JsonObject({
        {"hero_name", entity.HeroName},
        {"last_bg_image", entity.LastBgImageId},
        {"last_sound", entity.LastSoundId},
        {"last_chapter_id", entity.LastChapterId},
        {"last_part_id", entity.LastPartId},
        {"parent_part_id", entity.ParentPartId},
        {"last_step_id", entity.LastStepId},
        {"last_hero_id", entity.LastHeroId},
        {"last_hero_cloth_id", entity.LastHeroClothId},
        {"last_hero_head_id", entity.LastHeroHeadId},
        // Stored saves and the server spell this key so.
        {"outift_id_before_force", entity.HeroOutfitIdBeforeForce},
        {"head_id_before_force", entity.HeroHeadIdBeforeForce},
        {"completed_chapters", JsonArray::Of(*entity.CompletedChapters)},
        {"book_complete", entity.BookComplete},
        {"used_options", JsonArray::Of(*entity.UsedOptions)},
        {"chapter_progress", entity.ChapterProgress},
        {"last_version", entity.LastVersion},
        // A text, since a JSON number would lose the last digits.
        {"last_save_date", std::to_string(entity.LastSaveDate.Ticks())},
    });
}

} // namespace Fablekit
