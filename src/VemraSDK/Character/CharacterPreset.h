#pragma once

#include "Platform/Assets/Assets.h"
#include "VemraSDK/Character/EmotionType.h"

namespace Fablekit {

struct Face {
    EmotionType Emotion = EmotionType::none;
    Sprite Image;
};

struct BodyPart {
    std::string Id;
    Sprite Image;
};

/// The pictures that make up one character. It is an asset, held by value: a default one is absent, and so is one
/// whose file cannot be read.
class CharacterPreset : public PresetAsset {
public:
    CharacterPreset() = default;
    CharacterPreset(std::shared_ptr<const AssetStore> store, std::string entry);

    /// The first face with this emotion, or the neutral one when there is no picture for it.
    /// Throws when the preset has no neutral face either.
    Face FaceFor(EmotionType emotion) const;

    /// An actor wears `Cloth` and `Head`; a hero wears the save's items on `Body`.
    bool IsActor = false;
    Sprite Cloth;
    Sprite Head;
    Sprite Body;
    std::vector<Face> Emotions;
};

} // namespace Fablekit
