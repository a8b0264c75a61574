// Measures the app against its budgets. The whole app runs in child processes, as there is one app to a process.

#include "LargeLibrary.h"
#include "Platform/Base/JsonNode.h"
#include "Platform/Base/Strings.h"
#include "Platform/Storage/Files.h"
#include "Plays.h"
#include "Support/ChildProcess.h"

#include <benchmark/benchmark.h>

#include <iostream>

using namespace Fablekit;

namespace {

constexpr const char* Usage = R"(Usage: fablekit-bench [--benchmark_filter=REGEX] [other --benchmark_ options]
       fablekit-bench --play NAME SERVER_URL DATA_DIR

Plays the whole app offscreen at 540x960, and times the reading of large files. The app's figures are processor time,
and frame figures count only the frames that changed the picture. One that is over its budget is marked MISSED, and the
status is then 1.

--play runs one App/NAME in this process, for a profiler. All but Reading and Replaying need the data folder that
the play LeaveInLibrary leaves, or LeaveInStory for LaunchToStory.

)";

constexpr int SampleBooks = 0;
constexpr int ManyBooks = 200;

bool allWithinBudget = true;

/// A folder that lasts for one benchmark.
struct Scratch {
    Scratch() {
        if (!mkdtemp(Path.data()))
            throw std::runtime_error("Cannot create " + Path);
    }
    ~Scratch() { std::filesystem::remove_all(Path); }

    std::string Path = std::filesystem::temp_directory_path() / "fablekit-bench-XXXXXX";
};

JsonNode Play(const std::string& name, const std::string& serverUrl, const Scratch& scratch) {
    ChildProcess app("fablekit-bench", {"--play", name, serverUrl, scratch.Path + "/app"});
    const JsonNode figures = JsonNode::Parse(app.ReadLine());
    if (app.Finish() != 0)
        throw std::runtime_error("The app did not close cleanly");
    return figures;
}

void Judge(benchmark::State& state, const JsonNode& figures) {
    std::string misses;
    for (const auto& [name, figure] : figures.Members()) {
        state.counters[name] = figure["value"].AsDouble();
        if (!figure["budget"].IsNull() && figure["value"].AsDouble() > figure["budget"].AsDouble())
            misses += Format(" {0} > {1}", name, figure["budget"].Value());
    }
    allWithinBudget &= misses.empty();
    state.SetLabel(misses.empty() ? "within budget" : "MISSED" + misses);
}

struct AppBenchmark {
    const char* Name;
    /// The play that prepares the data folder; none for a new player.
    const char* EarlierPlay = nullptr;
    int Books = SampleBooks;

    void operator()(benchmark::State& state) const try {
        const Scratch scratch;
        const std::string content =
            Books == SampleBooks ? BuildFolder() + "/content" : PackLargeLibrary(scratch.Path, Books).string();
        Files::Write(scratch.Path + "/settings.json", R"({"slot_seed": 1})");
        ChildProcess server("fablekit-server", {"--content", content, "--data", scratch.Path});
        const std::string url = Strings::Split(server.ReadLine(), ' ').back();
        if (EarlierPlay)
            Play(EarlierPlay, url, scratch);
        for (auto _ : state)
            Judge(state, Play(Name, url, scratch));
    } catch (const std::exception& error) {
        allWithinBudget = false;
        state.SkipWithError(error.what());
    }
};

const AppBenchmark AppBenchmarks[] = {{"LaunchToLibrary", "LeaveInLibrary"},
                                      {"LaunchToStory", "LeaveInStory"},
                                      {"Reading"},
                                      {"Replaying"},
                                      {"Library", "LeaveInLibrary"},
                                      {"Spinning", "LeaveInLibrary"},
                                      {"LargeLibrary", "LeaveInLibrary", ManyBooks}};

int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv, [] {
        std::cout << Usage << std::flush;
        benchmark::PrintDefaultHelp();
    });
    if (argc > 1)
        throw std::invalid_argument(Format("unknown option {0} (see --help)", argv[1]));
    for (const AppBenchmark& app : AppBenchmarks)
        benchmark::RegisterBenchmark(Format("App/{0}", app.Name).c_str(), app)->Iterations(1)->Unit(benchmark::kSecond);
    return benchmark::RunSpecifiedBenchmarks() > 0 && allWithinBudget ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 5 || std::string(argv[1]) != "--play")
        return RunBenchmarks(argc, argv);
    std::cout << RunPlay(argv[2], argv[3], argv[4]).ToString() << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "fablekit-bench: " << error.what() << '\n';
    return 1;
}
