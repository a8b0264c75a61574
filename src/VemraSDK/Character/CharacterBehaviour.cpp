/*
 * Turns a preset into sprites on the body, outfit and head layers and hands the face to
 * FaceBehaviour. Init stores the preset and draws it through ApplyState, which takes a hero's
 * items from the running book; ForceSetup stores a preset too but draws the items it is given.
 * SetEmotion then changes the face alone, from whichever preset was stored last. Foresee and
 * ForeseeSetup walk the same layers without drawing, so a change to either way of drawing belongs
 * in its counterpart too.
 */
#include "VemraSDK/Character/CharacterBehaviour.h"

#include "Core/BookManagement/BookManager.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Runtime/Binder.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"

namespace Fablekit {
namespace {

constexpr float AnimationSwapTime = 0.3f;

/// The layers that a preset draws. An actor leaves the body as it is.
struct Look {
    std::optional<Sprite> Body;
    Sprite Cloth;
    Sprite Head;
};

Look LookOf(const CharacterPreset& preset) {
    if (preset.IsActor)
        return {std::nullopt, preset.Cloth, preset.Head};
    const BookManager* book = BookManager::Instance();
    return {preset.Body, ObjectLoader::LoadCharacterItem(CustomizeType::outfit, book->ClothId()),
            ObjectLoader::LoadCharacterItem(CustomizeType::head, book->HeadId())};
}

} // namespace

CharacterBehaviour::CharacterBehaviour() : FaceBehaviour(AnimationSwapTime) {}

void CharacterBehaviour::Bind(Binder& view) {
    FaceBehaviour::Bind(view);
    view.Field("body", _body);
    view.Field("head", _head);
    view.Field("cloth", _cloth);
}

void CharacterBehaviour::Init(const CharacterPreset& preset) {
    VemraLogger::Log("Init preset");
    _characterPreset = preset;
    ApplyState();
}

void CharacterBehaviour::ApplyState() {
    if (!_characterPreset)
        throw NullReferenceError("CharacterPreset not init");
    const BookManager* book = BookManager::Instance();
    VemraLogger::Log(_characterPreset.IsActor
                         ? "ApplyState actor"
                         : Format("ApplyState hero cloth={0} head={1}", book->ClothId(), book->HeadId()));
    const Look look = LookOf(_characterPreset);
    _cloth.SetSprite(look.Cloth);
    _head.SetSprite(look.Head);
    if (look.Body)
        _body.SetSprite(*look.Body);
    // Before a face has been shown, the current emotion is `none`. A preset without a picture for
    // it answers with its neutral face, and ShowFace stores that, so CurrentEmotion is neutral
    // from then on.
    ShowFace(_characterPreset.FaceFor(CurrentEmotion()));
}

void CharacterBehaviour::Foresee(const CharacterPreset& preset, EmotionType emotionType, ComingPictures& coming) const {
    const Look look = LookOf(preset);
    if (look.Body)
        coming.Add(_body, *look.Body);
    coming.Add(_cloth, look.Cloth);
    coming.Add(_head, look.Head);
    ForeseeFace(preset.FaceFor(emotionType == EmotionType::none ? CurrentEmotion() : emotionType), coming);
}

void CharacterBehaviour::SetEmotion(EmotionType emotionType, bool isNeedChange) {
    if (!_characterPreset || emotionType == CurrentEmotion())
        return;
    const Face face = _characterPreset.FaceFor(emotionType);
    if (isNeedChange)
        CrossFadeTo(face);
    else
        ShowFace(face);
}

void CharacterBehaviour::ForceSetup(const CharacterPreset& preset, const Sprite& outfit, const Sprite& head,
                                    EmotionType emotionType) {
    _characterPreset = preset;
    _body.SetSprite(preset.Body);
    _cloth.SetSprite(outfit);
    _head.SetSprite(head);
    // FaceFor throws for a preset without a neutral face, which an absent one does not have, so
    // nobody's face is an empty `Face` instead.
    ShowFace(preset ? preset.FaceFor(emotionType) : Face{});
}

void CharacterBehaviour::ForeseeSetup(const CharacterPreset& preset, const Sprite& outfit, const Sprite& head,
                                      EmotionType emotionType, ComingPictures& coming) const {
    coming.Add(_body, preset.Body);
    coming.Add(_cloth, outfit);
    coming.Add(_head, head);
    if (preset)
        ForeseeFace(preset.FaceFor(emotionType), coming);
}

// Leaves the stored preset absent: SetEmotion then does nothing and ApplyState throws, until Init
// or ForceSetup stores another.
void CharacterBehaviour::Clear() { ForceSetup({}, {}, {}, EmotionType::none); }

} // namespace Fablekit
