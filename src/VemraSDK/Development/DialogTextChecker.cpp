/*
 * Finds texts that are cut off in the story's boxes. A check first loads the localization table
 * without the keys it does not cover, then walks the scenarios to mark the texts used as hero
 * choices, and finally measures each remaining text in the box of its kind. Marking works by
 * renaming keys in the shared table, so it must run after loading and before measuring.
 */
#include "VemraSDK/Development/DialogTextChecker.h"

#include "Core/BookManagement/StoryBuilder.h"
#include "Core/Configuration/Entities/ChapterScenario.h"
#include "Core/Tools/VemraLogger.h"
#include "Platform/Base/JsonNode.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Storage/Files.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Localization/LanguageHelper.h"
#include "VemraSDK/Tasks/DialogTasks.h"
#include "VemraSDK/Tasks/FlowTasks.h"

#include <algorithm>

namespace Fablekit {
namespace {

using TextType = DialogTextChecker::TextType;

// Prefix put before a key to record that a scenario uses it as a choice. `KindOf` recognizes it
// and `Measure` strips it from the report.
const std::string TEMP_CHOICE = "temp_choice";
/// In the order of `TextType`.
constexpr std::array KindNames{"Text", "Name or misc", "Choice", "Option"};

bool ContainsAny(const std::string& key, std::initializer_list<std::string_view> markers) {
    return std::ranges::any_of(markers, [&](std::string_view marker) { return Strings::Contains(key, marker); });
}

// The order of the tests decides, since a key may contain several markers. "temp_choicetext_12"
// contains "text" too, but is a choice because that is tested first; a key with "option" is an
// option whatever else it holds.
TextType KindOf(const std::string& key) {
    if (ContainsAny(key, {"option", "ch_id"}))
        return TextType::Option;
    if (ContainsAny(key, {"chose", TEMP_CHOICE}))
        return TextType::Choice;
    return ContainsAny(key, {"text"}) ? TextType::Text : TextType::Name;
}

template <class Enum> Enum Named(const JsonNode& name) {
    if (const auto value = ParseEnum<Enum>(name.Value()))
        return *value;
    throw FormatError("\"" + name.Value() + "\" is no " + TypeName<Enum>());
}

} // namespace

// Every other task, and one with an unknown task type or emotion, becomes an empty task, so a
// malformed entry is logged and does not stop the scenario from being built.
std::shared_ptr<ITask> DialogCheckerTaskBuilder::MakeTask(const JsonNode& json, const TaskBase*) {
    try {
        if (Named<TaskType>(json["task"]) == TaskType::hero_dialog_chose) {
            const auto choice = std::make_shared<HeroDialogChoseTask>();
            choice->SetTaskType(TaskType::hero_dialog_chose);
            choice->Emotion = Named<EmotionType>(json["emotion"]);
            choice->Text = json["text"].Value();
            return choice;
        }
    } catch (const FormatError& error) {
        VemraLogger::LogError(json.ToString(), error);
    }
    return std::make_shared<EmptyTask>();
}

void DialogTextChecker::Bind(Binder& view) {
    view.Field("boxes", _boxes);
    view.Action("CheckRunningBook", [this] { CheckRunningBook(); });
}

void DialogTextChecker::SetFiles(TextAsset localizationFile, std::vector<TextAsset> scenarioFiles) {
    _localizationFile = std::move(localizationFile);
    _scenarioFiles = std::move(scenarioFiles);
}

void DialogTextChecker::CheckRunningBook() {
    const BookEntity* book = LibraryManager::Instance()->GetBook(LibraryManager::Instance()->CurrentBookId);
    if (!book)
        return;
    // Missing files are tolerated at this point; absent scenarios are skipped later, in
    // `ReadLocalization`.
    const auto load = [&](const std::string& name) {
        return ObjectLoader::LoadResourceFromBundle<TextAsset>(book->Id, name, true);
    };
    std::vector<TextAsset> scenarios;
    for (const auto& chapter : book->Chapters)
        scenarios.push_back(load(chapter.second.ScenarioPath));
    SetFiles(load("localization_" + LanguageHelper::CurrentLanguage()), scenarios);
    CheckLocalization();
}

void DialogTextChecker::CheckLocalization() {
    ReadLocalization();
    // With nothing to report no file is written, and one from an earlier run stays as it is.
    if (const std::string report = Measure(); !report.empty())
        Files::Write(Files::Combine(Application::DataFolder(), "_result.json"), report);
    Log::Warning("Complete");
}

void DialogTextChecker::ReadLocalization() {
    // Removes the marked keys of a previous run as well.
    _localization.Clear();
    const JsonNode table = JsonNode::Parse(_localizationFile.Text());
    for (const auto& [key, text] : table.Members())
        if (!ContainsAny(key, {"outfit", "head", "title", "descr", "hair", "style", "name"}))
            _localization.Add(key, text.Value());
    for (const TextAsset& file : _scenarioFiles)
        if (file)
            MarkChoices(file);
}

void DialogTextChecker::MarkChoices(const TextAsset& scenarioFile) {
    const ChapterScenario scenario =
        StoryBuilder(std::make_shared<DialogCheckerTaskBuilder>()).CreateScenario(scenarioFile);
    for (const auto& part : scenario.Parts) {
        for (const auto& task : part.second.Tasks) {
            const auto* choice = dynamic_cast<const HeroDialogChoseTask*>(task.get());
            const std::string text = choice ? _localization.ValueOr(*choice->Text) : "";
            // A key used by two choices is moved once: after "text_12" has become
            // "temp_choicetext_12", the second lookup finds nothing under the old key. Keys
            // filtered out of the table are skipped in the same way.
            if (!text.empty() && _localization.Remove(*choice->Text))
                _localization.Set(TEMP_CHOICE + *choice->Text, text);
        }
    }
}

std::string DialogTextChecker::Measure() const {
    std::string report;
    for (const auto& [key, text] : _localization) {
        const auto kind = static_cast<size_t>(KindOf(key));
        // The kind's number is the index of its box, so `_boxes` needs an entry for each kind that
        // occurs; `at` throws if it is missing.
        const Text::Metrics fit = _boxes.at(kind).Measure(text);
        if (fit.VisibleCharacters == fit.Characters)
            continue;
        // A text of 120 characters of which 95 are visible is reported with 25.
        const std::string message =
            Format("{0}: {1}. Not visible characters: {2}", KindNames[kind], Strings::ReplaceAll(key, TEMP_CHOICE, ""),
                   fit.Characters - fit.VisibleCharacters);
        Log::Warning(message);
        report += message + "\n";
    }
    return report;
}

} // namespace Fablekit
