#include "Core/BookManagement/StoryBuilder.h"
#include "Core/Localizations/LocalizationManager.h"
#include "Platform/Base/JsonNode.h"
#include "Platform/Base/Strings.h"
#include "VemraSDK/Tasks/TaskBuilder.h"

#include <benchmark/benchmark.h>

namespace Fablekit {
namespace {

constexpr int TasksInPart = 50;

/// The two files of a made-up chapter: mostly lines, with a choice in every ten tasks and a jump ending each part.
class ChapterFiles {
public:
    explicit ChapterFiles(int tasks) {
        JsonObject scenario;
        for (int part = 1; part <= tasks / TasksInPart; ++part) {
            JsonArray list;
            for (int step = 1; step < TasksInPart; ++step)
                list.Add(step % 10 == 0 ? Choice(part) : Line());
            list.Add(JumpFrom(part));
            scenario.Set(PartId(part), list);
        }
        Scenario = scenario.ToString();
        Texts = _texts.ToString();
    }

    std::string Scenario;
    std::string Texts;

private:
    static std::string PartId(int part) { return Format("book_1_{0}", part); }
    static JsonNode JumpFrom(int part) { return JsonObject({{"task", "goto_part"}, {"goto", PartId(part + 1)}}); }

    std::string NewText() {
        const std::string key = Format("book_ch1_text_{0}", _texts.Count());
        _texts.Set(key, "A line of the story, PLAYER_NAME, about as long as most of them are.");
        return key;
    }

    JsonNode Line() {
        return JsonObject(
            {{"task", "other_hero_dialog"}, {"text", NewText()}, {"emotion", "happy"}, {"hero_id", "iris"}});
    }

    JsonNode Choice(int part) {
        JsonArray answers;
        for (const JsonNode& task : {Line(), JumpFrom(part)})
            answers.Add(JsonObject({{"chose_id", NewText()}, {"execute", task}}));
        return JsonObject(
            {{"task", "hero_dialog_chose"}, {"text", NewText()}, {"emotion", "neutral"}, {"chose", answers}});
    }

    JsonObject _texts;
};

/// From the files' text to tasks that are ready to run. The budget is 100 ms for 10,000 tasks, and under 15 times
/// that time for ten times as many.
void BuildChapter(benchmark::State& state) {
    const ChapterFiles files(static_cast<int>(state.range()));
    LocalizationManager texts;
    const StoryBuilder builder(
        std::make_shared<TaskBuilder>([&](const std::string& key) { return texts.GetLocaledText(key); }));
    for (auto _ : state) {
        texts.Read(JsonNode::Parse(files.Texts));
        ChapterScenario scenario = builder.MakeChapterScenario(files.Scenario);

        // Letting go of them belongs to closing the book.
        state.PauseTiming();
        scenario = {};
        texts = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BuildChapter)->Arg(10'000)->Arg(100'000)->MinTime(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Fablekit
