#include "Core/BookManagement/BookManager.h"

#include "Core/Configuration/Entities/ChapterScenario.h"
#include "Platform/Base/Log.h"
#include "VemraSDK/Background/BackgroundUIBehaviour.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Character/CharacterBehaviour.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Player/Entities/StorySaveDataEntity.h"
#include "VemraSDK/Tasks/DialogTasks.h"
#include "VemraSDK/Tasks/FlowTasks.h"
#include "VemraSDK/Tasks/HeroLookTasks.h"
#include "VemraSDK/Tasks/SceneTasks.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "VemraSDK/UI/DialogSystem/HeroUiDialogBehaviour.h"
#include "VemraSDK/UI/DialogSystem/InputTextUiDialogBehaviour.h"
#include "VemraSDK/UI/DialogSystem/ItemUIDialogBehaviour.h"
#include "VemraSDK/UI/Wardrobe/WardrobeUIController.h"
#include "VemraSDK/Windows/GUIController.h"

#include <map>
#include <set>

namespace Fablekit {
namespace {

/// Along each way that the story can take, the tasks are foreseen up to this many that wait for the reader.
constexpr int StopsAhead = 2;
/// A bound for content that runs a great many tasks without a stop.
constexpr int MostTasks = 32;

/// What a task tells of the way on.
struct Step {
    bool Waits = false;
    bool Ends = false;
    const std::string* Jump = nullptr;
    /// Tasks that it may run before the story goes on.
    std::vector<const ITask*> Branches;
};

/// The pictures of the tasks that may come next, the nearest first. It only reads: nothing shows or changes.
class Lookahead {
public:
    explicit Lookahead(const OrderedMap<Part>& parts) : _parts(parts) {}

    /// The next task of a part; past its end, the next part.
    struct Place {
        size_t Part;
        size_t Index;
    };

    void Follow(Place place, int stops);
    /// A task, and then the way on from it, which is `next` unless the task leads elsewhere.
    void Run(const ITask& task, Place next, int stops);

    void Background(const std::string& id);
    void Hero(EmotionType emotion);
    void Actor(const std::string& id, EmotionType emotion);
    void Item(const std::string& image);
    /// The art of a dialog element.
    void Element(const SceneObject& element) { Pictures.AddBuiltIn(element); }

    ComingPictures Pictures;
    bool ChapterEnds = false;

private:
    const OrderedMap<Part>& _parts;
    std::set<std::pair<size_t, size_t>> _seen;
    std::map<std::string, CharacterPreset> _actors;
    int _tasks = 0;
};

using Row = std::function<void(const ITask&, Lookahead&, Step&)>;

template <class Task> Row Of(void (*foresee)(const Task&, Lookahead&, Step&)) {
    return [foresee](const ITask& task, Lookahead& ahead, Step& step) {
        if (const auto* typed = dynamic_cast<const Task*>(&task))
            foresee(*typed, ahead, step);
    };
}

void Waits(const ITask&, Lookahead&, Step& step) { step.Waits = true; }

/// The kinds of task that show a picture, wait for the reader or steer the story. Others only pass.
const Row* RowOf(TaskType type) {
    using enum TaskType;
    static const std::unordered_map<TaskType, Row> rows = {
        {set_bg, Of<SetBgTask>([](const auto& task, Lookahead& ahead, Step&) { ahead.Background(task.Image); })},
        {change_bg, Of<ChangeBgTask>([](const auto& task, Lookahead& ahead, Step&) { ahead.Background(task.Image); })},
        {hero_dialog, Of<HeroDialogTask>([](const auto& task, Lookahead& ahead, Step& step) {
             ahead.Hero(task.Emotion);
             step.Waits = true;
         })},
        {hero_dialog_chose, Of<HeroDialogChoseTask>([](const auto& task, Lookahead& ahead, Step& step) {
             ahead.Hero(task.Emotion);
             ahead.Element(DialogSystem::Instance()->HeroDialogBehaviour->Object());
             step.Waits = true;
             for (const auto& option : task.Options)
                 step.Branches.push_back(option->InnerTask.get());
         })},
        {other_hero_dialog, Of<OtherHeroDialog>([](const auto& task, Lookahead& ahead, Step& step) {
             ahead.Actor(task.HeroId, task.Emotion);
             step.Waits = true;
         })},
        {show_item, Of<ShowItemTask>([](const auto& task, Lookahead& ahead, Step& step) {
             ahead.Item(task.Image);
             step.Waits = true;
         })},
        {narrator_dialog, Waits},
        {tutorial_dialog, Waits},
        {input_your_hero_name,
         [](const ITask&, Lookahead& ahead, Step& step) {
             ahead.Element(DialogSystem::Instance()->InputFieldDialogBehaviour->Object());
             step.Waits = true;
         }},
        {show_photo,
         [](const ITask&, Lookahead& ahead, Step& step) {
             DialogSystem::Instance()->ForeseePhoto(ahead.Pictures);
             step.Waits = true;
         }},
        {show_audio_message,
         [](const ITask&, Lookahead& ahead, Step& step) {
             DialogSystem::Instance()->ForeseeAudioMessage(ahead.Pictures);
             step.Waits = true;
         }},
        {customize, Of<CustomizeTask>([](const auto& task, Lookahead& ahead, Step& step) {
             if (WardrobeUIController::InstanceExist())
                 WardrobeUIController::Instance()->ForeseeParted(task.Candidates(), task.DefaultId, task.Type,
                                                                 ahead.Pictures);
             step.Waits = true;
         })},
        {reward_player, Waits},
        {goto_part, Of<GoToPartTask>([](const auto& task, Lookahead&, Step& step) { step.Jump = &task.Goto; })},
        {complete_chapter,
         [](const ITask&, Lookahead& ahead, Step& step) {
             ahead.ChapterEnds = true;
             step.Ends = true;
         }},
        {auto_check_premium, Of<AutoCheckPremiumTask>([](const auto& task, Lookahead&, Step& step) {
             step.Branches = {task.BranchTrue.get(), task.BranchFalse.get()};
         })},
        {options_check, Of<OptionsCheckTask>([](const auto& task, Lookahead&, Step& step) {
             step.Branches.push_back(task.DefaultTask.get());
             for (const ExtendedTaskInfo& branch : task.Brunches)
                 step.Branches.push_back(branch.Task.get());
         })},
        {check_config, Of<CheckConfigTask>([](const auto& task, Lookahead&, Step& step) {
             step.Branches.push_back(task.SuccessTask.get());
         })},
    };
    const auto row = rows.find(type);
    return row == rows.end() ? nullptr : &row->second;
}

void Lookahead::Follow(Place place, int stops) {
    // Each end of a part that is passed counts as a task, so that a great many empty parts cost no more.
    for (; place.Part < _parts.size() && _tasks <= MostTasks; place = {place.Part + 1, 0}, ++_tasks) {
        const Part& part = (_parts.begin() + static_cast<ptrdiff_t>(place.Part))->second;
        if (place.Index >= part.Tasks.size())
            continue;
        if (_seen.insert({place.Part, place.Index}).second)
            Run(*part.Tasks[place.Index], {place.Part, place.Index + 1}, stops);
        return;
    }
    // Past the last part the chapter is complete.
    ChapterEnds |= place.Part >= _parts.size();
}

void Lookahead::Run(const ITask& task, Place next, int stops) {
    if (++_tasks > MostTasks)
        return;
    Step step;
    if (const Row* row = RowOf(task.GetTaskType())) {
        // A task that cannot be foreseen says so when it runs.
        try {
            (*row)(task, *this, step);
        } catch (const std::exception&) {
        }
    }
    stops -= step.Waits ? 1 : 0;
    if (step.Ends || stops <= 0)
        return;
    for (const ITask* branch : step.Branches)
        if (branch)
            Run(*branch, next, stops);
    if (!step.Jump)
        return Follow(next, stops);
    if (const int part = _parts.IndexOf(*step.Jump); part >= 0)
        Follow({static_cast<size_t>(part), 0}, stops);
}

void Lookahead::Background(const std::string& id) {
    const std::string path = BookManager::Instance()->StoryConfiguration.Backgrounds.ValueOr(id);
    if (!path.empty())
        DialogSystem::Instance()->BackgroundUiBehaviour->Foresee(ObjectLoader::LoadResource<Sprite>(path), Pictures);
}

void Lookahead::Hero(EmotionType emotion) {
    const CharacterPreset& preset = BookManager::Instance()->CurrentCharacterPreset;
    if (preset)
        DialogSystem::Instance()->HeroDialogBehaviour->Character().Foresee(preset, emotion, Pictures);
}

void Lookahead::Actor(const std::string& id, EmotionType emotion) {
    if (!_actors.contains(id)) {
        const auto* actor = BookManager::Instance()->StoryConfiguration.Actors.Find(id);
        _actors[id] = actor ? ObjectLoader::LoadResource<CharacterPreset>(actor->CharacterPreset) : CharacterPreset();
    }
    if (const CharacterPreset& preset = _actors[id])
        DialogSystem::Instance()->OtherHeroDialogBehaviour->Character().Foresee(preset, emotion, Pictures);
}

void Lookahead::Item(const std::string& image) {
    const std::string path = BookManager::Instance()->StoryConfiguration.Images.ValueOr(image);
    if (!path.empty())
        DialogSystem::Instance()->ItemUiDialogBehaviour->Foresee(ObjectLoader::LoadResource<Sprite>(path), Pictures);
}

} // namespace

void BookManager::ForeseeComingTasks() const {
    if (!_isReading || !_currentPart || !DialogSystem::InstanceExist())
        return ComingPictures().Expect();
    Log::CatchFaults([this] {
        Lookahead ahead(_currentChapterScenario->Parts);
        // While the chapter loads, the background that it opens on is coming too, and the header is about to come
        // back whenever a dialog has put it away.
        ahead.Background(WorkingSave().LastBgImageId);
        DialogSystem::Instance()->ForeseeHeader(ahead.Pictures);
        const Lookahead::Place next{static_cast<size_t>(CurrentPartIndex()),
                                    static_cast<size_t>(WorkingSave().LastStepId)};
        // The task at which the story rests may still be to show, as a new speaker comes on after a moment, and a
        // choice has its answers ahead of it.
        if (const ITask* task = CurrentTask())
            ahead.Run(*task, next, StopsAhead + 1);
        else
            ahead.Follow(next, StopsAhead);
        // The story's own pictures come first.
        if (ahead.ChapterEnds)
            GUIController::Instance()->ForeseeChapterEnd(LibraryManager::Instance()->CurrentBookId, ahead.Pictures);
        ahead.Pictures.Expect();
    });
}

} // namespace Fablekit
