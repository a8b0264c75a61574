/*
 * Hands the lines of a story to `DialogSystem`, each with its actor, emotion and name. `FillText`
 * first puts the hero's name into the line, and no task here runs the next one itself.
 */
#include "VemraSDK/Tasks/DialogTasks.h"

#include "Core/BookManagement/BookManager.h"
#include "Core/Tools/VemraLogger.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"

namespace Fablekit {

const std::string& LineTask::FillText() {
    if (!Text)
        throw NullReferenceError("The line has no text");
    // The filled line overwrites the template, so a second run finds the earlier name already in
    // place. The returned reference points into `Text` and lasts only while that is unchanged.
    Text = BookManager::Instance()->WithHeroName(*Text);
    return *Text;
}

void HeroDialogTask::Execute() {
    const std::string& text = FillText();
    VemraLogger::Log("Execute HeroDialogTask");
    DialogSystem::Instance()->ShowDialogText(ActorType::Hero, Emotion, BookManager::Instance()->CurrentHeroName, text);
}

void NarratorDialogTask::Execute() {
    const std::string& text = FillText();
    VemraLogger::Log("Execute NarratorDialogTask");
    DialogSystem::Instance()->ShowDialogText(ActorType::Narrator, EmotionType::none, BookManager::Instance()->Narrator,
                                             text);
}

void TutorialDialogTask::Execute() {
    // A tutorial may lack its text and then shows an empty line instead of throwing.
    const std::string text = Text ? FillText() : "";
    VemraLogger::Log("Execute TutorialDialogTask");
    DialogSystem::Instance()->ShowDialogText(ActorType::Tutorial, EmotionType::none, BookManager::Instance()->Tutorial,
                                             text);
}

void OtherHeroDialog::Execute() {
    const std::string& text = FillText();
    VemraLogger::Log("Execute OtherHeroDialog");
    DialogSystem::Instance()->ShowDialogText(ActorType::OtherHero, Emotion, HeroId, text);
}

void HeroDialogChoseTask::Execute() {
    BookManager* const book = BookManager::Instance();
    // A missing text throws in `FillText`, before the dialog is shown or the options are offered.
    DialogSystem::Instance()->ShowDialogText(ActorType::Hero, Emotion, book->CurrentHeroName, FillText(), Options);
    book->OfferOptions(Options);
}

} // namespace Fablekit
