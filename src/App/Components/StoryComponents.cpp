/*
 * Registers the components of the story scene: the book's window, backgrounds, characters and the
 * dialog elements. Each class has a header of its own name above.
 */
#include "App/Components/Components.h"
#include "VemraSDK/Background/BackgroundUIBehaviour.h"
#include "VemraSDK/Background/ForeGroundController.h"
#include "VemraSDK/Character/CharacterBehaviour.h"
#include "VemraSDK/Character/EmotionUIBehaviour.h"
#include "VemraSDK/Tasks/RunNextTaskButton.h"
#include "VemraSDK/UI/DialogSystem/AudioMessageDialogBehaviourFactory.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "VemraSDK/UI/DialogSystem/HeroUiDialogBehaviour.h"
#include "VemraSDK/UI/DialogSystem/InputTextUiDialogBehaviour.h"
#include "VemraSDK/UI/DialogSystem/ItemUIDialogBehaviour.h"
#include "VemraSDK/UI/DialogSystem/OptionComponent.h"
#include "VemraSDK/UI/DialogSystem/TutorialUiDialogBehaviour.h"
#include "VemraSDK/UI/DialogSystem/UiDialogBehaviour.h"
#include "VemraSDK/Windows/BookWindow.h"

namespace Fablekit {

void RegisterStoryComponents() {
    // AudioMessageDialogBehaviourFactory is listed here, while the AudioMessageDialogBehaviour
    // class itself is registered by RegisterMediaComponents. Both functions run before the first
    // scene is loaded, so the split does not matter to a story.
    ComponentTypes::Register<ForeGroundController, RunNextTaskButton, BookWindow, BackgroundUIBehaviour,
                             CharacterBehaviour, EmotionUIBehaviour, DialogSystem, UiDialogBehaviour,
                             HeroUiDialogBehaviour, TutorialUiDialogBehaviour, OptionComponent,
                             InputTextUiDialogBehaviour, ItemUIDialogBehaviour, AudioMessageDialogBehaviourFactory>();
}

} // namespace Fablekit
