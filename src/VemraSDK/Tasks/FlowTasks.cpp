/*
 * Steers the reading by changing the part, ending the chapter, saving or choosing a branch. The
 * simple tasks end in `RunNextTaskAuto`, while a branching task executes one nested task and
 * leaves the going on to it. On resume, a holder answers according to the tasks it may run.
 */
#include "VemraSDK/Tasks/FlowTasks.h"

#include "Core/BookManagement/BookManager.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/TypeName.h"
#include "Services/CorvaneSDKWrapper.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Player/Entities/StorySaveDataEntity.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"

namespace Fablekit {

void GoToPartTask::Execute() {
    VemraLogger::Log(Format("Auto Execute GoToPartTask goto={0}", Goto));
    BookManager* const book = BookManager::Instance();
    // The event needs the saved data of an active book. Without it only an error is logged, and
    // the part changes all the same.
    if (book->IsBookActive() && book->SavedDataForBook())
        AnalyticsHelper::SendPartChanged(book->SavedDataForBook()->LastPartId, Goto,
                                         TypeName(typeid(GetHighestParent())));
    else
        VemraLogger::LogError("GoToPartTask : book is not active");
    // The event above reads `LastPartId` as the part being left, so the change has to follow it.
    book->ChangeCurrentPart(Goto);
}

void CompleteChapterTask::Execute() {
    VemraLogger::Log("Execute CompleteChapterTask");
    BookManager::Instance()->CompleteChapter();
}

void SaveTask::Execute() {
    VemraLogger::Log("Auto Execute SaveTask");
    // The save comes first so that it is asked for before the next task can change the book's
    // state.
    BookManager::Instance()->Save();
    BookManager::Instance()->RunNextTaskAuto();
}

void StopSoundsTask::Execute() {
    BookManager::Instance()->StopHistorySounds();
    DialogSystem::Instance()->UnlockClickPanel();
}

void PassingTask::Execute() { BookManager::Instance()->RunNextTaskAuto(); }

void ContinuePartTask::Execute() {
    VemraLogger::Log("Auto Execute ContinuePartTask");
    PassingTask::Execute();
}

void EmptyTask::Execute() {
    VemraLogger::Log("Task EmptyTask complete");
    PassingTask::Execute();
}

void InterruptTask::Execute() {
    VemraLogger::Log("Task InterruptTask disabled");
    PassingTask::Execute();
}

void AutoCheckPremiumTask::Execute() {
    // The answer is read once, so the log and the branch taken agree.
    const bool premium = BookManager::Instance()->IsPremiumSetup();
    VemraLogger::Log(premium ? "Auto Execute AutoCheckPremiumTask BranchTrue"
                             : "Auto Execute AutoCheckPremiumTask BranchFalse");
    (premium ? BranchTrue : BranchFalse)->Execute();
}

bool AutoCheckPremiumTask::RunsAgainOnResume() const {
    // Which branch will run is not known here, so one that runs again is enough.
    return BranchTrue->RunsAgainOnResume() || BranchFalse->RunsAgainOnResume();
}

void OptionsCheckTask::Execute() {
    // The first match wins, so order matters: if one branch needs A and a later one needs A and B,
    // a reader who chose both gets the first.
    for (const ExtendedTaskInfo& branch : Brunches) {
        if (BookManager::Instance()->OptionsCheck(branch.RequaredOptions)) {
            VemraLogger::Log("Auto Execute OptionsCheckTask brunch_id targetBrunchIndex");
            // Returning here keeps the later branches and `DefaultTask` from running as well.
            return branch.Task->Execute();
        }
    }
    VemraLogger::Log("Auto Execute OptionsCheckTask DefaultTask");
    DefaultTask->Execute();
}

bool OptionsCheckTask::RunsAgainOnResume() const {
    return DefaultTask->RunsAgainOnResume() ||
           std::ranges::any_of(Brunches, &ITask::RunsAgainOnResume, &ExtendedTaskInfo::Task);
}

void CheckConfigTask::Execute() {
    VemraLogger::Log("Execute CheckConfigTask");
    // On a match `SuccessTask` takes over the going on. Calling `RunNextTaskAuto` as well would
    // advance the part a second time for a nested task that goes on by itself.
    if (CorvaneSDKWrapper::GetRemoteConfigString(ConfigKey) == ExpectedResult)
        SuccessTask->Execute();
    else
        BookManager::Instance()->RunNextTaskAuto();
}

} // namespace Fablekit
