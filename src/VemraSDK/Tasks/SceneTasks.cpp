/*
 * Carries out the story's scene changes, sounds, item and photo dialogs, name input and rewards. A
 * task goes on at once through `GoOn`, after a fixed time through `ContinueAfter`, or when the
 * reader closes a dialog, through the action from `OnClose`. An audio message and a reward that
 * succeeds leave the going on to what they call.
 */
#include "VemraSDK/Tasks/SceneTasks.h"

#include "Core/BookManagement/BookManager.h"
#include "Core/Tools/VemraLogger.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "VemraSDK/Windows/CurrencyBottomWindow.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {

namespace {

constexpr double BackgroundChangeSeconds = 2.1;
constexpr double AnimationSeconds = 1;

void GoOn() { BookManager::Instance()->RunNextTaskAuto(); }

/// What the scene calls when the reader closes a dialog: `last`, then the next task.
Action OnClose(Action last) {
    // `last` is moved into the closure, so it lives until the dialog closes. It runs before `GoOn`
    // so that its effect is there for the next task, such as a new hero name for the next line.
    return BookManager::Instance()->Continuation([last = std::move(last)] {
        last();
        GoOn();
    });
}

} // namespace

void SetBgTask::Execute() {
    VemraLogger::Log(Format("Auto Execute SetBgTask play={0}", Image));
    DialogSystem::Instance()->SetBackground(Image);
    GoOn();
}

void ChangeBgTask::Execute() {
    VemraLogger::Log(Format("Auto Execute ChangeBgTask play={0}", Image));
    // A tap during the change could go on ahead of the timed `GoOn` below, so taps are locked
    // first.
    DialogSystem::Instance()->LockClickPanel();
    DialogSystem::Instance()->ChangeBackground(Image, Color, AnimType);
    // The wait is 2.1 seconds for every `AnimType` and runs from the start of the change.
    BookManager::Instance()->ContinueAfter(BackgroundChangeSeconds, GoOn);
}

void PlayAnimationTask::Execute() {
    VemraLogger::Log(Format("Auto Execute PlayAnimationTask play={0}", Animation));
    const auto scene = DialogSystem::Instance();
    scene->LockClickPanel();
    scene->HideLastDialog();
    scene->PlayBgAnimation(Animation);
    // The story goes on after one second, whichever animation is played.
    BookManager::Instance()->ContinueAfter(AnimationSeconds, GoOn);
}

void PlaySoundTask::Execute() {
    VemraLogger::Log(Format("Auto Execute PlaySoundTask Play={0}", SoundId));
    BookManager::Instance()->PlaySound(SoundId);
    GoOn();
}

void ShowItemTask::Execute() {
    VemraLogger::Log(Format("Auto Execute ShowItemTask play={0}", Image));
    const std::string path = BookManager::Instance()->StoryConfiguration.Images.ValueOr(Image);
    VemraLogger::Log(Format("Auto Execute ShowItemTask assetPath={0}", path));
    // An item that the configuration does not know gives an empty path. No dialog opens then, so
    // no closing would ever go on, and the panel is unlocked to let a tap do it.
    if (path.empty()) {
        BookManager::Instance()->LogContentSlip(
            Format("the item \"{0}\" is not among the book's, and a tap goes on without it", Image));
        return DialogSystem::Instance()->UnlockClickPanel();
    }
    DialogSystem::Instance()->ShowItemDialog(Text, path,
                                             OnClose([] { VemraLogger::Log("Task ShowItemTask complete"); }));
}

void ShowPhotoTask::Execute() {
    // The currency display is hidden on closing, before the next task starts.
    DialogSystem::Instance()->ShowPhotoDialog(
        Image, OnClose([] { GUIController::Instance()->CurrencyWindow()->ShowCurrency(false); }));
}

void ShowAudioMessageTask::Execute() {
    VemraLogger::Log("Execute ShowAudioMessageTask");
    DialogSystem::Instance()->ShowAudioMessage(Id);
}

void InputHeroNameTask::Execute() {
    VemraLogger::Log("Execute InputHeroNameTask");
    const Action confirm = OnClose([] {
        // The field is read when the reader confirms, not when the dialog opens, so it holds what
        // was typed.
        BookManager::Instance()->SetHeroName(DialogSystem::Instance()->GetInputFieldData());
        VemraLogger::Log("Task InputHeroNameTask complete");
    });
    DialogSystem::Instance()->ShowNarratorInputDialog(BookManager::Instance()->DefaultHeroName, Text, confirm);
}

void RewardPlayerTask::Execute() {
    VemraLogger::Log(Format("Auto Execute RewardPlayerTask RewardId={0}", RewardId));
    // A reward that fails must not stop the story: the panel is unlocked, the error logged and the
    // next task run. After a success nothing here calls `GoOn`.
    try {
        BookManager::Instance()->RewardPlayer(RewardId);
    } catch (const std::exception& error) {
        DialogSystem::Instance()->UnlockClickPanel();
        VemraLogger::LogError("Reward error", error);
        GoOn();
    }
}

void MeetGirlTask::Execute() {
    BookManager::Instance()->OpenGirl(Id);
    GoOn();
}

} // namespace Fablekit
