/*
 * Drives a chapter task by task and part by part until a task waits for the reader or the chapter
 * ends. The position is _currentPart together with LastStepId in the working save, which counts
 * the tasks started in that part. RunTask and ChangeCurrentPart go through RunInChain, whose loop
 * serves the requests for a next task; when the loop ends, the whole run is reported and saved
 * once. Replies and delays come back in through Continuation. Steps, visits to a part and records
 * are limited for each run, so a story that goes round in circles is stopped.
 */
#include "Core/BookManagement/BookManager.h"

#include "Core/Configuration/Entities/ChapterScenario.h"
#include "Core/Configuration/Entities/PartId.h"
#include "Core/Tasks/TaskRun.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Outside/OutsideServices.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Tasks/SceneTasks.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "VemraSDK/Windows/GUIController.h"
#include "VemraSDK/Windows/PopupsWindowContainer.h"
#include "VemraSDK/Windows/WebRequestLoader.h"

namespace Fablekit {

namespace {

/// Up to this part a chapter sets its backgrounds at once.
constexpr int LastPartWithInstantBackgrounds = 1;
/// Entering a later part saves on the server.
constexpr int LastPartWithoutServerSave = 3;
/// Without the reader only the hero's look can change a branch, so a part reached this often is reached for ever.
constexpr int MaxVisitsInChain = 16;
/// What one run of tasks may tell the analytics service and the crash reports. A story's run tells a few things; one
/// that runs for long would otherwise write for as long.
constexpr int MostRecordsInRun = 100;

const std::string& BookId() { return LibraryManager::Instance()->CurrentBookId; }

// Asked only about the task at which a chain came to rest, not about those passed on the way.
bool SavesLocally(TaskType type) {
    using enum TaskType;
    return type == hero_dialog || type == narrator_dialog || type == tutorial_dialog || type == other_hero_dialog ||
           type == show_item || type == show_photo || type == interrupt;
}

} // namespace

/// Tasks that follow one another without a wait. A task's request for the next one is noted here and served when
/// the task has returned, so the stack stays flat however long the run is.
struct BookManager::TaskChain {
    // A flag and not a count: a task that asks twice still starts one next task.
    bool NextRequested = false;
    // Gathered over the whole run, so that several backgrounds and parts cost one save on the
    // server.
    bool NeedsServerSave = false;
    // Counts the tasks that ended without an exception.
    int TasksRun = 0;
    /// Tasks started and parts entered.
    int Steps = 0;
    // Drops below zero, as AllowRecord lowers it on refusals too.
    int RecordsLeft = MostRecordsInRun;
    int RecordsLeftOut = 0;
    std::unordered_map<std::string, int> PartVisits;
};

// While options are on offer only the reader's answer may move the story, so an automatic request
// is dropped here.
void BookManager::RunNextTaskAuto() {
    if (!_offeredOptions.empty())
        return;
    DialogSystem::Instance()->ShowUIButtons();
    RunTask();
}

void BookManager::RunTask() {
    if (!_savedDataForBook)
        return AnalyticsHelper::SendBookError(BookId(),
                                              "Не удалось загрузить сохрание прогресса. Книга не инициализирована");
    // Within a chain this only leaves a note, and the next task starts after the present one has
    // returned. Outside one it opens a chain, whose loop then serves the note.
    if (_isReading)
        RunInChain([this] { _chain->NextRequested = true; });
}

void BookManager::RunInChain(const Action& step) {
    // A nested call joins the running chain, and so shares its limits and its single save.
    if (_chain)
        return step();

    // A task may close the book, which drops both.
    const auto scenario = _currentChapterScenario;
    const auto chain = _chain = std::make_shared<TaskChain>();
    Log::CatchFaults([&] {
        step();
        // The request is cleared before the task runs, so one that the task makes is seen in the
        // next round. The comparison ends the loop when a task has closed the book, even if a
        // request was left behind.
        while (_chain == chain && std::exchange(chain->NextRequested, false))
            ProcessTask();
    });
    // The run no longer belongs to the open book, so there is no position left to report or save.
    if (_chain != chain)
        return;
    // Cleared before finishing, so that a request made from here on opens a chain of its own
    // instead of leaving a note that no loop will read.
    _chain = nullptr;
    FinishChain(*chain);
    if (chain->RecordsLeftOut > 0)
        Log::Warning(Format("{0}: a run of {1} tasks left {2} of its records out", Place(), chain->TasksRun,
                            chain->RecordsLeftOut));
    ForeseeComingTasks();
}

// Outside a chain nothing is limited. With 100 records left, 100 calls are allowed, and the 101st
// is refused and counted as left out.
bool BookManager::AllowRecord() {
    if (!_chain || _chain->RecordsLeft-- > 0)
        return true;
    ++_chain->RecordsLeftOut;
    return false;
}

bool BookManager::TakeStep() {
    // Entered parts count as well as tasks, as parts without tasks could otherwise follow one
    // another without ever reaching the limit.
    if (++_chain->Steps <= TaskRun::MostSteps)
        return true;
    StopRunaway(Format("the story runs {0} tasks and parts without showing anything, more than the {1} that it may",
                       _chain->Steps, TaskRun::MostSteps),
                "Слишком много тасков подряд");
    return false;
}

// The reason why the story stops is told even when the run has told all it may.
void BookManager::StopRunaway(const std::string& problem, const char* error) {
    _chain->RecordsLeft = std::max(_chain->RecordsLeft, 1);
    // Told before StopReading, because the task and the place are read from the current position.
    SendCurrentTaskError(error);
    Log::Error(Place() + ": " + problem);
    StopReading();
    ShowBrokenStory();
}

// Every task of a chain is reported as the one at which the story came to rest.
void BookManager::FinishChain(TaskChain& chain) {
    // There is no current task when a part was entered and none of its tasks has started.
    const ITask* const task = CurrentTask();
    if (!task || chain.TasksRun == 0)
        return;
    const StorySaveDataEntity& save = WorkingSave();
    const int stepIndex = save.LastStepId - 1;
    PreviousTaskType = task->GetTaskType();
    _debugString = Format("{2} {0} t={1}", save.LastPartId, stepIndex, save.LastChapterId);
    // With 130 tasks run and 100 records left, 100 reports are sent and 30 are added to those left
    // out. A negative remainder sends none.
    const int reports = std::clamp(chain.RecordsLeft, 0, chain.TasksRun);
    chain.RecordsLeftOut += chain.TasksRun - reports;
    for (int report = 0; report < reports; ++report)
        AnalyticsHelper::SendTaskInfo(BookId(), save.LastChapterId, save.LastPartId, save.ParentPartId, stepIndex,
                                      PreviousTaskType);
    // At a chapter's end the completion saves.
    if (_isReading)
        TrySafe(*task, chain.NeedsServerSave);
}

void BookManager::TrySafe(const ITask& task, bool needsServerSave) {
    if (SavesLocally(task.GetTaskType()))
        LocalSave();
    // The scene has not swapped the picture yet.
    if (const auto* change = dynamic_cast<const ChangeBgTask*>(&task))
        WorkingSave().LastBgImageId = change->Image;
    // Comes after the picture is noted, so that the server's copy names the new one.
    if (needsServerSave)
        Save();
}

void BookManager::ProcessTask() {
    // In a part of three tasks, LastStepId 0 to 2 starts a task. At 3 the part has ended without a
    // jump, which is reported before the next part follows.
    if (std::cmp_less(WorkingSave().LastStepId, _currentPart->Tasks.size()))
        return ExecuteNextTask();
    SendCurrentTaskError("Нет завершения part");
    Log::Error(Format("Ошибка вызова таска: book {0}, chapter {1}, part {2} ends without a jump; the next part follows",
                      BookId(), WorkingSave().LastChapterId, WorkingSave().LastPartId));
    _debugString = "part complete.required task goto_part or end_chapter";
    ChangeToNextPart();
}

void BookManager::ExecuteNextTask() {
    if (!TakeStep())
        return;
    ++_turn;
    // Raised before the task runs, so that CurrentTask and the messages mean this task, and a task
    // that fails is already passed when the next one is asked for.
    ++WorkingSave().LastStepId;
    // Must come before the reference to the task is taken, as it may put another task in this
    // place.
    FixBackgroundTask();

    // The task may close the book and with it drop _chain, so the counts below go to a chain held
    // here.
    const auto chain = _chain;
    ITask& task = *CurrentTask();
    if (!TryTaskStep([&task] { task.Execute(); }))
        return;
    ++chain->TasksRun;
    if (task.GetTaskType() == TaskType::set_bg || task.GetTaskType() == TaskType::change_bg)
        chain->NeedsServerSave = true;
}

// A task that fails is reported and skipped.
bool BookManager::TryTaskStep(const Action& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Error(Format("{0}: {1}", Place(), error.what()));
    }
    // The step may have ended the reading before it failed; then there is nothing to go on with.
    if (!_isReading)
        return false;
    const StorySaveDataEntity& save = WorkingSave();
    if (AllowRecord())
        Outside::CrashReporter().Log(
            Format("Book error: Trying to execute task {0} in part {1}", save.LastStepId - 1, save.LastPartId));
    SendCurrentTaskError("Не удалось выполнить таск");
    // After the last task the next part is entered directly. Going through RunNextTaskAuto would
    // make ProcessTask report a missing jump on top of the failure.
    if (std::cmp_equal(save.LastStepId, _currentPart->Tasks.size()))
        ChangeToNextPart();
    else
        RunNextTaskAuto();
    return false;
}

// For work that resumes after a reply or a delay, when no chain may be open. UnlessSuperseded
// decides whether it runs at all, RunInChain gives it a loop, and TryTaskStep treats its
// exceptions like those of a task.
Action BookManager::Continuation(Action rest) {
    return UnlessSuperseded([this, rest = std::move(rest)] { RunInChain([&] { TryTaskStep(rest); }); });
}

void BookManager::ContinueAfter(double seconds, Action rest) {
    DialogSystem::Instance()->Delay(seconds, Continuation(std::move(rest)));
}

void BookManager::FixBackgroundTask() {
    const int stepIndex = WorkingSave().LastStepId - 1;
    std::shared_ptr<ITask>& task = _currentPart->Tasks[stepIndex];
    const auto* change = dynamic_cast<const ChangeBgTask*>(task.get());
    // In part 1 a change of background becomes an instant one; from part 2 on it stays as written.
    if (!change || PartId::Number(WorkingSave().LastPartId) > LastPartWithInstantBackgrounds)
        return;
    auto instant = std::make_shared<SetBgTask>();
    instant->SetTaskType(TaskType::set_bg);
    instant->Image = change->Image;
    // Replaced in the part itself, so a second visit finds the instant task and changes nothing.
    task = std::move(instant);
    VemraLogger::LogWarning(Format("Task {0} - Change to {1}", stepIndex, NameOf(TaskType::set_bg)));
}

bool BookManager::IsOffered(const ChoseOption& option) const {
    // Compared by address, so an option of an earlier offer is refused even if its id is the same.
    return std::ranges::any_of(_offeredOptions, [&](const auto& offered) { return offered.get() == &option; });
}

void BookManager::TakeOption(const ChoseOption& option) {
    if (!IsOffered(option))
        return;
    // Emptied at once, so that a second tap finds nothing on offer and RunNextTaskAuto is no
    // longer held back.
    _offeredOptions.clear();
    DialogSystem::Instance()->AcceptAnswer();
    // The choice is about to be recorded, so the stored save has to be of this chapter first.
    EnsureStoredSave();
    PlayerManager::Instance()->MakeChose(BookId(), option.ChoseId);
    // A profile read gives the stored save a list of its own.
    WorkingSave().UsedOptions->TryAdd(option.ChoseId);
    Continuation([task = option.InnerTask] { task->Execute(); })();
}

std::vector<std::string> BookManager::GetParts() const {
    return _currentChapterScenario ? _currentChapterScenario->Parts.Keys() : std::vector<std::string>();
}

void BookManager::ChangeToNextPart() {
    const auto& parts = _currentChapterScenario->Parts;
    // With three parts and the last one current, the index is 2, next is the end, and the chapter
    // is complete.
    const auto next = parts.begin() + (CurrentPartIndex() + 1);
    if (next == parts.end())
        CompleteChapter();
    else
        ChangeCurrentPart(next->first);
}

// Takes a copy of the id, so it stays valid whatever becomes of the string it came from.
void BookManager::ChangeCurrentPart(std::string part) {
    if (!_isReading)
        throw std::logic_error("No chapter is being read");
    RunInChain([&] { EnterPart(part); });
}

void BookManager::EnterPart(const std::string& part) {
    if (!TakeStep())
        return;
    // A first visit counts from 0 to 1. The 16th entry within one run still passes and the 17th
    // stops the story.
    if (const int visits = ++_chain->PartVisits[part]; visits > MaxVisitsInChain)
        return StopRunaway(
            Format("the story enters the part {0} for the {1}th time without showing anything, and would "
                   "go round for ever",
                   part, visits),
            "Бесконечный цикл переходов");

    auto& parts = _currentChapterScenario->Parts;
    StorySaveDataEntity& save = WorkingSave();
    _offeredOptions.clear();
    _currentPart = parts.Find(part);
    save.LastStepId = 0;
    // LastPartId still names the part being left, so progress measures what lies behind the
    // reader: leaving the second of four parts gives 2 / 4 = 0.5. Moving this below the exchange
    // would shift every value.
    save.ChapterProgress = static_cast<float>(CurrentPartIndex() + 1) / static_cast<float>(parts.size());
    // A jump to an unknown part ends the chapter instead of leaving the reader without a next
    // step.
    if (!_currentPart) {
        SendTaskError(0, TaskType::goto_part, "Попытка перехода в несуществующий part");
        return CompleteChapter();
    }

    _debugString = "ChangeCurrentPart to " + part;
    save.ParentPartId = std::exchange(save.LastPartId, part);
    // Entering part 4 asks for a server save and part 3 does not, but a request made earlier in
    // the run is kept.
    _chain->NeedsServerSave |= PartId::Number(part) > LastPartWithoutServerSave;
    RunTask();
}

void BookManager::CompleteChapter() {
    // Only the first call passes. Clearing the flag also makes RunTask ignore requests that come
    // later.
    if (!std::exchange(_isReading, false))
        return;
    ++_turn;
    EnsureStoredSave();
    // Only the outcome is guarded by UnlessSuperseded. The overlay is hidden in any case, as it
    // would otherwise stay over whatever the reader has moved on to.
    const auto hidingOverlay = [this](Action outcome) {
        return [outcome = UnlessSuperseded(std::move(outcome))] {
            GUIController::Instance()->WebRequestLoader()->Hide();
            outcome();
        };
    };
    GUIController::Instance()->WebRequestLoader()->Show(false);
    PlayerManager::Instance()->CompleteChapter(BookId(), hidingOverlay([this] { ChapterWasCompleted(); }),
                                               hidingOverlay([this] {
                                                   _debugString = "error complete chapter";
                                                   DialogSystem::Instance()->CloseBookWithPopup(true);
                                               }));
}

void BookManager::ChapterWasCompleted() {
    StorySaveDataEntity& save = WorkingSave();
    // The completion was recorded in the stored save, which the working copy is about to replace.
    if (const auto stored = PlayerManager::Instance()->GetBookSaveData(BookId())) {
        save.BookComplete = stored->BookComplete;
        // Goes over a copy, as both saves may share one list and adding to it would disturb the
        // loop.
        for (const std::string& chapter : IdList(*stored->CompletedChapters))
            save.CompletedChapters->TryAdd(chapter);
    }
    save.LastStepId = 0;
    save.ChapterProgress = 1;
    Save();
    GUIController::Instance()->PopupsWindow()->CompleteChapter(BookId());
    DialogSystem::Instance()->CloseBookWithPopup(true);
}

// A profile read in the middle of a chapter may bring back a save from before it, or none.
void BookManager::EnsureStoredSave() {
    const auto stored = PlayerManager::Instance()->GetBookSaveData(BookId());
    // A stored save of the same chapter is left as it is; a missing one or one of another chapter
    // is replaced by the working copy.
    if (!stored || stored->LastChapterId != WorkingSave().LastChapterId)
        LocalSave();
}

// The outcome is only noted in the debug string, so a failed save does not stop the story.
void BookManager::Save() {
    PlayerManager::Instance()->SaveBookProgress(
        BookId(), WorkingSave(), [this] { _debugString = "call Save complete"; },
        [this] { _debugString = "call Save fail"; });
}

void BookManager::LocalSave() { PlayerManager::Instance()->LocalSaveBookProgress(BookId(), WorkingSave()); }

ITask* BookManager::CurrentTask() const {
    // At 0 no task of the part has started, and LastStepId - 1 would point before the first.
    if (!_currentPart || WorkingSave().LastStepId == 0)
        return nullptr;
    return _currentPart->Tasks.at(WorkingSave().LastStepId - 1).get();
}

int BookManager::CurrentPartIndex() const { return _currentChapterScenario->Parts.IndexOf(WorkingSave().LastPartId); }

void BookManager::SendTaskError(int stepIndex, TaskType type, const char* text) const {
    AnalyticsHelper::SendBookError(BookId(), WorkingSave().LastChapterId, WorkingSave().LastPartId, stepIndex, type,
                                   text);
}

void BookManager::SendCurrentTaskError(const char* text) const {
    const ITask* const task = CurrentTask();
    // Without a current task the type sent is empty_task; at LastStepId 0 the index sent is -1.
    SendTaskError(WorkingSave().LastStepId - 1, task ? task->GetTaskType() : TaskType::empty_task, text);
}

} // namespace Fablekit
