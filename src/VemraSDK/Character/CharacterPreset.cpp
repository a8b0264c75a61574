/*
 * Reads a character's JSON text into sprites and a list of faces, and picks a face from that list
 * by emotion. Sprite names are lowercased before the lookup, and a face whose emotion name is
 * unknown is left out.
 */
#include "VemraSDK/Character/CharacterPreset.h"

#include "Platform/Base/JsonNode.h"
#include "Platform/Base/Log.h"

#include <algorithm>

namespace Fablekit {

CharacterPreset::CharacterPreset(std::shared_ptr<const AssetStore> store, std::string entry)
    : PresetAsset(std::move(store), std::move(entry)) {
    JsonNode json;
    try {
        json = JsonNode::Parse(Text());
    } catch (const FormatError& error) {
        Log::Error(Format("The character preset {0} cannot be read: {1}", Name(), error.what()));
        *this = {};
        return;
    }
    const auto sprite = [this](const JsonNode& name) { return GetSprite(Strings::ToLower(name.Value())); };
    IsActor = json["is_actor"].AsBool();
    Cloth = sprite(json["cloth"]);
    Head = sprite(json["head"]);
    Body = sprite(json["body"]);
    for (const JsonNode& face : json["emotions"].Elements())
        if (const auto emotion = ParseEnum<EmotionType>(face["emotion"].Value()))
            Emotions.push_back({*emotion, sprite(face["image"])});
}

Face CharacterPreset::FaceFor(EmotionType emotion) const {
    // Only the first match counts: when it has no picture, the neutral face is taken and a later
    // duplicate is not tried.
    if (const auto face = std::ranges::find(Emotions, emotion, &Face::Emotion); face != Emotions.end() && face->Image)
        return *face;
    const auto neutral = std::ranges::find(Emotions, EmotionType::neutral, &Face::Emotion);
    if (neutral == Emotions.end())
        throw KeyNotFoundError(Format("The character preset {0} has no neutral face", Name()));
    return *neutral;
}

} // namespace Fablekit
