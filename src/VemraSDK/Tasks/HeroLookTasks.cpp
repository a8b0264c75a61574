/*
 * Changes the hero's look, opens the choice of looks and locks or unlocks the wardrobe.
 * `ChangeLookTask::Execute` is the frame for outfits and hair: a subclass writes the new id into
 * the book, the scene applies it and the next task runs. The forcing tasks store the former id,
 * which their counterparts put back.
 */
#include "VemraSDK/Tasks/HeroLookTasks.h"

#include "Core/BookManagement/BookManager.h"
#include "Core/Tools/VemraLogger.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"

namespace Fablekit {

namespace {

constexpr double CharacterLeavesSeconds = 0.2;

// Sets the lock both on the scene and in the library for the current book. It also runs the next
// task, so a caller must not do so again.
void SetWardrobeLock(bool locked) {
    DialogSystem::Instance()->LockWardrobe(locked);
    LibraryManager* const library = LibraryManager::Instance();
    if (locked)
        library->LockWardrobeInBook(library->CurrentBookId);
    else
        library->UnlockWardrobeInBook(library->CurrentBookId);
    BookManager::Instance()->RunNextTaskAuto();
}

} // namespace

void ChangeLookTask::Execute() {
    // The book is written before `ApplyHeroState`, so that the scene applies the new look. The
    // lambda holds a plain `this` and may run after the wait, so the task must live until then.
    const auto change = [this] {
        Change(*BookManager::Instance());
        DialogSystem::Instance()->ApplyHeroState();
        BookManager::Instance()->RunNextTaskAuto();
    };
    const auto scene = DialogSystem::Instance();
    // When the last dialog was not the hero's there is nothing to hide, and the change runs at
    // once.
    if (!scene->IsLastDialogHeroText())
        return change();
    // A tap during the wait would pass over the change.
    scene->LockClickPanel();
    scene->HideLastDialog();
    BookManager::Instance()->ContinueAfter(CharacterLeavesSeconds, change);
}

void ForceChangeClothTask::Change(BookManager& book) const {
    // The former id must be stored before `SetClothId` replaces it. There is one slot: forcing B
    // over A stores A, and forcing C after that stores B.
    book.SetOutfitIdBeforeForce(book.ClothId());
    book.SetClothId(Id);
}

void ForceChangeHeadTask::Change(BookManager& book) const {
    book.SetHeadIdBeforeForce(book.HeadId());
    book.SetHeadId(Id);
}

void UnforceChangeOutfitTask::Change(BookManager& book) const { book.SetClothId(book.OutfitIdBeforeForce()); }

void UnforceChangeHeadTask::Change(BookManager& book) const { book.SetHeadId(book.HeadIdBeforeForce()); }

// Unlike the outfit and hair tasks, this one neither hides the dialog nor waits.
void ForceChangeCharacterTask::Execute() {
    BookManager::Instance()->SetCurrentCharacterId(Id);
    DialogSystem::Instance()->InitCharacterPresetForced();
    BookManager::Instance()->RunNextTaskAuto();
}

void CustomizeTask::Execute() { DialogSystem::Instance()->ShowCustomize(Candidates(), DefaultId, Type); }

std::vector<std::string> CustomizeTask::Candidates() const {
    const ChapterConfig& config = BookManager::Instance()->StoryConfiguration;
    switch (Type) {
    case CustomizeType::outfit:
        return config.CustomizeTaskOutfitStyles.ValueOr(Id);
    case CustomizeType::head:
        return config.CustomizeTaskHairStyles.ValueOr(Id);
    case CustomizeType::character:
        return config.Characters.Keys();
    default:
        // `Type` starts as `none`, which ends here and gives the wardrobe no candidates.
        return {};
    }
}

void LockCustomizeTask::Execute() {
    VemraLogger::Log("Auto Execute LockCustomizeTask");
    SetWardrobeLock(true);
}

void UnlockCustomizeTask::Execute() {
    VemraLogger::Log("Auto Execute UnlockCustomizeTask");
    SetWardrobeLock(false);
}

} // namespace Fablekit
