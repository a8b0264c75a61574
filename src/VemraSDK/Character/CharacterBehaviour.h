#pragma once

#include "VemraSDK/Character/FaceBehaviour.h"

namespace Fablekit {

/// Draws one character as a stack of layers: body, outfit, head and face.
class CharacterBehaviour : public FaceBehaviour {
public:
    CharacterBehaviour();

    void Init(const CharacterPreset& preset);
    /// Draws the preset: an actor in its own outfit, a hero in that of the running book's save. Throws without one.
    void ApplyState();
    /// Adds the pictures that drawing this preset with this emotion would show; `none` keeps the emotion that shows.
    /// Throws when the preset has no face for it.
    void Foresee(const CharacterPreset& preset, EmotionType emotionType, ComingPictures& coming) const;
    /// An emotion that the preset lacks shows as neutral.
    void SetEmotion(EmotionType emotionType, bool isNeedChange);
    /// Draws a look that is only being tried on.
    void ForceSetup(const CharacterPreset& preset, const Sprite& outfit, const Sprite& head, EmotionType emotionType);
    /// Adds the pictures that `ForceSetup` would show.
    void ForeseeSetup(const CharacterPreset& preset, const Sprite& outfit, const Sprite& head, EmotionType emotionType,
                      ComingPictures& coming) const;
    /// Shows nobody.
    void Clear();
    const CharacterPreset& GetCharacterPreset() const { return _characterPreset; }

protected:
    void Bind(Binder& view) override;

private:
    Image _body;
    Image _head;
    Image _cloth;
    CharacterPreset _characterPreset;
};

} // namespace Fablekit
