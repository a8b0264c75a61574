/*
 * Maps an emotion to one of the bound pictures and shows it through FaceBehaviour, at once or by a
 * cross-fade.
 */
#include "VemraSDK/Character/EmotionUIBehaviour.h"

#include "Platform/Runtime/Binder.h"

namespace Fablekit {
namespace {

constexpr float AnimationSwapTime = 0.5f;

EmotionType PictureOf(EmotionType emotion) {
    return emotion == EmotionType::none || emotion == EmotionType::sleep ? EmotionType::neutral : emotion;
}

} // namespace

EmotionUIBehaviour::EmotionUIBehaviour() : FaceBehaviour(AnimationSwapTime) {}

void EmotionUIBehaviour::Bind(Binder& view) {
    FaceBehaviour::Bind(view);
    // `none` and `sleep` bind no field, as they borrow the neutral picture.
    for (const auto& [emotion, name] : NameTable(EmotionType{}))
        if (PictureOf(emotion) == emotion)
            view.Field(std::string(name).c_str(), _pictures[emotion]);
}

void EmotionUIBehaviour::Set(EmotionType emotionType, bool isNeedChange) {
    // The face keeps the emotion asked for: after `sleep`, CurrentEmotion is `sleep` while the
    // neutral picture shows.
    const Face face{emotionType, _pictures[PictureOf(emotionType)]};
    if (isNeedChange)
        CrossFadeTo(face);
    else
        ShowFace(face);
}

} // namespace Fablekit
