#pragma once

#include "Core/Tasks/ChoseOption.h"
#include "Platform/Runtime/Template.h"
#include "Platform/Ui/Tween.h"
#include "VemraSDK/Character/CharacterPreset.h"
#include "VemraSDK/UI/DialogSystem/UiDialogBehaviour.h"

namespace Fablekit {

class CharacterBehaviour;
class OptionComponent;

/// A character's line: the panel, the speaker with an emotion, and the answers when the line is a choice.
class HeroUiDialogBehaviour : public UiDialogBehaviour {
public:
    using UiDialogBehaviour::ShowDialogText;
    void ShowDialogText(const std::string& text, const std::string& actorName, const ChoseOptions& choses,
                        EmotionType emotionType);
    void Close() override;
    void HideOptions();

    void InitPreset(const CharacterPreset& preset, const std::string& actorId);
    /// Also takes the speaker's picture away.
    void ResetToDefault() override;
    void SetEmotion(EmotionType emotionType);
    void ApplyState();
    const CharacterPreset& GetCharacterPreset() const;
    const CharacterBehaviour& Character() const;

    /// Whose preset is shown.
    std::string ActorId;
    bool WasInit = false;

protected:
    void Bind(Binder& view) override;
    void OnRevealed() override;

private:
    void SetupOptions(const ChoseOptions& choses);
    void SetOptions(const ChoseOptions& choses);
    void MakeRoomForOptions();
    void InstantiateNewOptionButton();
    Routine ShowOptions();

    Template _optionTemplate;
    SceneObject _optionsParent;
    Ref<CharacterBehaviour> _characterBehaviour;
    std::vector<Ref<OptionComponent>> _options;
    RoutineHandle _optionsEntry;
    Tween _makingRoom;
    size_t _optionsCount = 0;
    bool _offersOptions = false;
};

} // namespace Fablekit
