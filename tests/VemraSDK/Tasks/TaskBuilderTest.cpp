/*
 * Checks how JSON becomes story tasks, first single tasks and nested ones through TaskBuilder,
 * then whole chapters through StoryBuilder. The two treat bad input differently: a bad task turns
 * into an EmptyTask and its neighbours stay, while a malformed chapter throws. Both use the same
 * stub for localised text, so the expected strings show which fields were looked up.
 */
#include "VemraSDK/Tasks/TaskBuilder.h"

#include "Core/BookManagement/StoryBuilder.h"
#include "Platform/Base/JsonNode.h"
#include "VemraSDK/Tasks/DialogTasks.h"
#include "VemraSDK/Tasks/FlowTasks.h"
#include "VemraSDK/Tasks/SceneTasks.h"

#include <gmock/gmock.h>

namespace Fablekit {
namespace {

using testing::ElementsAre;

// The stub marks each text it finds with "!", so "ask" comes back as "ask!". The key "lost" stands
// for a text that is missing.
std::shared_ptr<TaskBuilder> Builder() {
    return std::make_shared<TaskBuilder>(
        [](const std::string& key) { return key == "lost" ? std::nullopt : std::optional(key + "!"); });
}

// Gives null when the built task is not a Task, so a test for truth also checks the class.
template <class Task = ITask> std::shared_ptr<Task> Build(const std::string& json) {
    return std::dynamic_pointer_cast<Task>(Builder()->MakeTask(JsonNode::Parse(json), nullptr));
}

TEST(TaskBuilder, BuildsEveryKind) {
    for (const auto& [type, name] : NameTable(TaskType{})) {
        // Some kinds refuse to build without a valid emotion or type, so both are given to every
        // kind; the others must ignore them.
        const JsonObject json({{"task", std::string(name)}, {"emotion", "sad"}, {"type", "outfit"}});
        EXPECT_EQ(Build(json.ToString())->GetTaskType(), type) << name;
    }
}

// Names match by exact spelling: neither "Save" nor the number of an enum value is taken, be it
// text or a JSON number. A missing or unknown required field empties the whole task.
TEST(TaskBuilder, ABadObjectBecomesAnEmptyTask) {
    for (const char* json :
         {R"({})", R"("save")", R"({"task": "Save"})", R"({"task": "99"})", R"({"task": "1"})", R"({"task": 1})",
          R"({"task": "hero_dialog", "text": "a"})", R"({"task": "hero_dialog", "emotion": "2"})",
          R"({"task": "customize", "type": "hat"})", R"({"task": "customize", "type": "0"})",
          R"({"task": "hero_dialog_chose", "emotion": "sad", "chose": "a"})",
          R"({"task": "options_check", "brunches": {}})"})
        EXPECT_TRUE(Build<EmptyTask>(json)) << json;
}

TEST(TaskBuilder, NestsAndLocalisesTasks) {
    const auto choice = Build<HeroDialogChoseTask>(R"({"task": "hero_dialog_chose", "text": "ask", "emotion": "happy",
        "chose": [{"chose_id": "broken"},
                  {"chose_id": "yes", "execute": {"task": "options_check", "brunches": [
                      {"required": ["a", "b"], "execute": {"task": "narrator_dialog", "text": "lost"}}]}}]})");
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->Text, "ask!");
    EXPECT_EQ(choice->Emotion, EmotionType::happy);
    ASSERT_EQ(choice->Options.size(), 2u);
    // The option without an "execute" keeps its place with an empty task, so the numbering of the
    // answers does not shift.
    EXPECT_EQ(choice->Options[0]->InnerTask->GetTaskType(), TaskType::empty_task);
    EXPECT_EQ(choice->Options[1]->Text, "yes!");

    const auto& branch = dynamic_cast<OptionsCheckTask&>(*choice->Options[1]->InnerTask).Brunches.at(0);
    EXPECT_THAT(branch.RequaredOptions, ElementsAre("a", "b"));
    const auto& line = dynamic_cast<NarratorDialogTask&>(*branch.Task);
    EXPECT_EQ(line.Text, std::nullopt);
    // The parents lead from the line through its branch and its option up to the choice, which is
    // the root because Build passes no parent.
    EXPECT_EQ(&line.GetHighestParent(), choice.get());
}

TEST(TaskBuilder, ABackgroundChangeFallsBackToAFadeThroughBlack) {
    const auto good = Build<ChangeBgTask>(R"({"task": "change_bg", "color": "#ffffff", "anim_type": "disolve"})");
    EXPECT_EQ(good->Color, Color::White());
    EXPECT_EQ(good->AnimType, BgAnimType::disolve);

    // Each bad field falls back by itself: the short colour becomes black and the unknown
    // animation none, while the image is kept.
    const auto bad = Build<ChangeBgTask>(R"({"task": "change_bg", "color": "#12", "anim_type": "wipe", "image": "a"})");
    EXPECT_EQ(bad->Color, Color::Black());
    EXPECT_EQ(bad->AnimType, BgAnimType::none);
    EXPECT_EQ(bad->Image, "a");
    EXPECT_EQ(Build<ChangeBgTask>(R"({"task": "change_bg", "anim_type": "1"})")->AnimType, BgAnimType::none);
}

TEST(StoryBuilder, KeepsThePartsInFileOrderAndRefusesMalformedOnes) {
    const StoryBuilder builder(Builder());
    const auto scenario = builder.MakeChapterScenario(R"({"z_1_2": [{}, {"task": "save"}], "a_1_1": []})");
    // The names are in reverse alphabetical order, so a container that sorts its keys would fail
    // here.
    EXPECT_THAT(scenario.Parts.Keys(), ElementsAre("z_1_2", "a_1_1"));
    // The empty object before it still takes index 0, which leaves the save at index 1.
    EXPECT_EQ(scenario.Parts.At("z_1_2").Tasks.at(1)->GetTaskType(), TaskType::save);

    for (const char* json : {"[[]]", R"({"a_1_1": {}})", R"({"a_1_1": 3})"})
        EXPECT_THROW(builder.MakeChapterScenario(json), InvalidCastError) << json;
    // A repeated part name is an error rather than one list silently replacing the other.
    EXPECT_THROW(builder.MakeChapterScenario(R"({"a_1_1": [], "b_1_2": [], "a_1_1": []})"), FormatError);
}

} // namespace
} // namespace Fablekit
