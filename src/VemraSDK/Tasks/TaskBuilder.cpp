/*
 * Turns the JSON objects of a story into task objects. MakeTask reads the type under "task" and
 * finds its maker in a table; the maker creates the task and runs readers over it, each of which
 * fills some fields from the JSON. Readers that meet a nested task go back into MakeTask through
 * Source, so a whole tree is built by recursion, with the outer task as parent. An exception ends
 * at the nearest MakeTask, so a nested object that fails costs only itself, while its outer task
 * and its siblings are still built.
 */
#include "VemraSDK/Tasks/TaskBuilder.h"

#include "Core/Configuration/Parsers/ContentReading.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/Log.h"
#include "VemraSDK/Tasks/DialogTasks.h"
#include "VemraSDK/Tasks/FlowTasks.h"
#include "VemraSDK/Tasks/HeroLookTasks.h"
#include "VemraSDK/Tasks/SceneTasks.h"

#include <ranges>

namespace Fablekit {

using namespace ContentReading;

namespace {

/// One task object, read on behalf of the task that is being built from it.
struct Source {
    // These are references, and the Source lives only for one call of a maker, so a reader must
    // not keep it.
    TaskBuilder& Builder;
    const JsonNode& Json;
    const TaskBase& Owner;

    std::string Text(const char* key) const { return TextOf(Json[key]); }
    std::optional<std::string> LocalizedText() const { return Builder.Localize(Text("text")); }
    // The owner is passed down while it is still being read: MakeTask sets its type and Parent
    // only after its readers have finished, so nested tasks must not rely on either yet.
    std::shared_ptr<ITask> Nested(const JsonNode& task) const { return Builder.MakeTask(task, &Owner); }
};

// An unknown name throws, which costs the whole task: use this only for fields without which the
// task makes no sense. Transition shows the milder way, with a default.
template <class Enum> Enum NamedValue(const JsonNode& json, const char* key) {
    const auto value = ParseEnum<Enum>(TextOf(json[key]));
    if (!value)
        throw FormatError(Format("\"{0}\" is not a valid \"{1}\"", TextOf(json[key]), key));
    return *value;
}

// The readers of the table below. Each fills some fields of a task.

template <class Task> auto Key(const char* key, std::string Task::*field) {
    // The pointer `key` itself is captured and stays in the static table of makers, so it must
    // point to a string literal or something else that lives as long.
    return [key, field](Task& task, const Source& source) { task.*field = source.Text(key); };
}

constexpr auto Id = [](auto& task, const Source& source) { task.Id = source.Text("id"); };
constexpr auto Image = [](auto& task, const Source& source) { task.Image = source.Text("image"); };
// A text that is not found becomes an empty string here, while Line hands the optional itself to
// the task.
constexpr auto Caption = [](auto& task, const Source& source) { task.Text = source.LocalizedText().value_or(""); };

constexpr auto Emotion = [](auto& task, const Source& source) {
    task.Emotion = NamedValue<EmotionType>(source.Json, "emotion");
};

// MakeTask gives back an EmptyTask where a branch cannot be built, so neither pointer is left
// null.
constexpr auto Branches = [](auto& task, const Source& source) {
    task.BranchTrue = source.Nested(source.Json["branch_true"]);
    task.BranchFalse = source.Nested(source.Json["branch_false"]);
};

void Line(LineTask& task, const Source& source) { task.Text = source.LocalizedText(); }

void Answers(DialogChoseTask& task, const Source& source) {
    const std::vector<JsonNode>& answers = ElementsOf(source.Json["chose"]);
    // The strict comparison also guards the index below: the element at MostPerChoice exists only
    // if there are more answers than that. With a limit of 4 and 6 answers, the one at index 4,
    // the fifth, is named as the first left out.
    if (answers.size() > ChoseOption::MostPerChoice)
        source.Builder.LogSlip(Format("the choice holds {0} answers, more than the {1} that a choice may hold; those "
                                      "from \"{2}\" on are left out",
                                      answers.size(), ChoseOption::MostPerChoice,
                                      TextOf(answers[ChoseOption::MostPerChoice]["chose_id"])));
    for (const JsonNode& answer : answers | std::views::take(ChoseOption::MostPerChoice)) {
        const std::string id = TextOf(answer["chose_id"]);
        // The answer's id is also the key of its text. If the text is missing, Localize logs it
        // and the answer stays in the choice with an empty caption.
        auto option = std::make_shared<ChoseOption>(id, source.Builder.Localize(id).value_or(""));
        option->InnerTask = source.Nested(answer["execute"]);
        task.Options.push_back(std::move(option));
    }
}

void OptionBranches(OptionsCheckTask& task, const Source& source) {
    task.DefaultTask = source.Nested(source.Json["default_task"]);
    for (const JsonNode& branch : ElementsOf(source.Json["brunches"]))
        task.Brunches.push_back({branch["required"].AsStringList(), source.Nested(branch["execute"])});
}

void ConfigCondition(CheckConfigTask& task, const Source& source) {
    task.ConfigKey = source.Text("key");
    task.ExpectedResult = source.Text("expected");
    task.SuccessTask = source.Nested(source.Json["execute"]);
}

void Transition(ChangeBgTask& task, const Source& source) {
    // A colour that cannot be parsed becomes black without a warning.
    task.Color = Color::ParseHtml(source.Text("color")).value_or(Color::Black());
    const std::string name = source.Text("anim_type");
    // An empty name means no animation and is silent; an unknown name is logged and then also
    // becomes none. Neither throws, so the background still changes.
    const auto type = name.empty() ? BgAnimType::none : ParseEnum<BgAnimType>(name);
    if (!type)
        Log::Warning("Invalid anim type. Use none");
    task.AnimType = type.value_or(BgAnimType::none);
}

void Candidates(CustomizeTask& task, const Source& source) {
    task.Type = NamedValue<CustomizeType>(source.Json, "type");
    task.Id = source.Text("id");
    task.DefaultId = source.Text("default_id");
}

using Maker = std::function<std::shared_ptr<TaskBase>(TaskBuilder&, const JsonNode&)>;

// The fold runs the readers from left to right, in the order given in the table. For
// hero_dialog_chose an invalid emotion therefore throws before any answer is read. With no readers
// the fold is empty and `source` goes unused, hence the attribute.
template <class Task, class... Readers> Maker Make(Readers... read) {
    return [read...](TaskBuilder& builder, const JsonNode& json) {
        auto task = std::make_shared<Task>();
        [[maybe_unused]] const Source source{builder, json, *task};
        (read(*task, source), ...);
        return task;
    };
}

const Maker& MakerOf(TaskType type) {
    using enum TaskType;
    // Built once, at the first call, and shared by all builders. That works because a maker holds
    // only its readers and gets the builder and the JSON as arguments.
    static const std::unordered_map<TaskType, Maker> makers = {
        {input_your_hero_name, Make<InputHeroNameTask>(Caption)},
        {save, Make<SaveTask>()},
        {hero_dialog, Make<HeroDialogTask>(Line, Emotion)},
        {narrator_dialog, Make<NarratorDialogTask>(Line)},
        {tutorial_dialog, Make<TutorialDialogTask>(Line)},
        {other_hero_dialog, Make<OtherHeroDialog>(Line, Emotion, Key("hero_id", &OtherHeroDialog::HeroId))},
        {play_sound, Make<PlaySoundTask>(Key("sound", &PlaySoundTask::SoundId))},
        {stop_sounds, Make<StopSoundsTask>()},
        {hero_dialog_chose, Make<HeroDialogChoseTask>(Line, Emotion, Answers)},
        {play_animation, Make<PlayAnimationTask>(Key("animation", &PlayAnimationTask::Animation))},
        {set_bg, Make<SetBgTask>(Image)},
        {change_bg, Make<ChangeBgTask>(Transition, Image)},
        {auto_check_premium, Make<AutoCheckPremiumTask>(Branches)},
        {complete_chapter, Make<CompleteChapterTask>()},
        {goto_part, Make<GoToPartTask>(Key("goto", &GoToPartTask::Goto))},
        {continue_part, Make<ContinuePartTask>()},
        {force_change_outfit, Make<ForceChangeClothTask>(Id)},
        {force_change_head, Make<ForceChangeHeadTask>(Id)},
        {force_change_character, Make<ForceChangeCharacterTask>(Id)},
        {reward_player, Make<RewardPlayerTask>(Key("reward_id", &RewardPlayerTask::RewardId))},
        {show_item, Make<ShowItemTask>(Caption, Image)},
        {show_photo, Make<ShowPhotoTask>(Image)},
        {customize, Make<CustomizeTask>(Candidates)},
        {lock_customize, Make<LockCustomizeTask>()},
        {unlock_customize, Make<UnlockCustomizeTask>()},
        {options_check, Make<OptionsCheckTask>(OptionBranches)},
        {empty_task, Make<EmptyTask>()},
        {interrupt, Make<InterruptTask>()},
        {unforce_change_outfit, Make<UnforceChangeOutfitTask>()},
        {unforce_change_head, Make<UnforceChangeHeadTask>()},
        {check_idfa, Make<CheckIdfaTask>(Branches)},
        {ask_idfa, Make<AskIdfaTask>(Branches)},
        {meet_girl, Make<MeetGirlTask>(Id)},
        {check_tutorial, Make<CheckTutorialTask>()},
        {check_config, Make<CheckConfigTask>(ConfigCondition)},
        {show_audio_message, Make<ShowAudioMessageTask>(Id)},
    };
    // A type that has no entry makes at() throw, which MakeTask treats like any other task that
    // cannot be built.
    return makers.at(type);
}

} // namespace

// Does not return null: a failure in the type, the table or a reader ends in the catch below.
std::shared_ptr<ITask> TaskBuilder::MakeTask(const JsonNode& json, const TaskBase* parenTask) {
    try {
        const auto type = NamedValue<TaskType>(json, "task");
        const auto task = MakerOf(type)(*this, json);
        task->SetTaskType(type);
        task->Parent = parenTask;
        return task;
    } catch (const std::exception& error) {
        VemraLogger::LogError(json.ToString(), error);
        // The reader would never learn of the lost task, so its author is told in every run.
        Log::Warning(
            Format(parenTask ? "{0}: a task inside it is skipped: {1}" : "{0} is skipped: {1}", _place, error.what()));
        // The replacement is returned as it was made, without the type and the parent that a built
        // task is given above.
        return std::make_shared<EmptyTask>();
    }
}

void TaskBuilder::LogSlip(const std::string& problem) const { Log::Warning(Format("{0}: {1}", _place, problem)); }

// An empty key is looked up too, but its absence is not logged, so tasks without a text cause no
// warnings. The caller decides what a missing text becomes.
std::optional<std::string> TaskBuilder::Localize(const std::string& key) const {
    auto text = _texts(key);
    if (!text && !key.empty())
        Log::Warning(Format("{0} needs the text \"{1}\", which the book's table lacks", _place, key));
    return text;
}

} // namespace Fablekit
