#include "VemraSDK/Character/CharacterBehaviour.h"

#include "Core/BookManagement/BookManager.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Runtime/Binder.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"

namespace Fablekit {
namespace {

constexpr float AnimationSwapTime = 0.3f;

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
    if (_characterPreset.IsActor) {
        VemraLogger::Log("ApplyState actor");
        _cloth.SetSprite(_characterPreset.Cloth);
        _head.SetSprite(_characterPreset.Head);
    } else {
        const BookManager* book = BookManager::Instance();
        VemraLogger::Log(Format("ApplyState hero cloth={0} head={1}", book->ClothId(), book->HeadId()));
        _cloth.SetSprite(ObjectLoader::LoadCharacterItem(CustomizeType::outfit, book->ClothId()));
        _head.SetSprite(ObjectLoader::LoadCharacterItem(CustomizeType::head, book->HeadId()));
        _body.SetSprite(_characterPreset.Body);
    }
    ShowFace(_characterPreset.FaceFor(CurrentEmotion()));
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
    ShowFace(preset ? preset.FaceFor(emotionType) : Face{});
}

void CharacterBehaviour::Clear() { ForceSetup({}, {}, {}, EmotionType::none); }

} // namespace Fablekit
