// Measures the app against its budgets. The whole app runs in child processes, as there is one app to a process.

#include "App/Launch.h"
#include "Platform/Base/JsonNode.h"
#include "Platform/Base/Strings.h"
#include "Platform/Storage/Files.h"
#include "Plays.h"
#include "Support/ChildProcess.h"
#include "Support/LargeLibrary.h"

#include <benchmark/benchmark.h>

#include <iostream>

using namespace Fablekit;

namespace {

constexpr const char* Usage =
    R"(Usage: fablekit-bench [--size WxH] [--benchmark_filter=REGEX] [other --benchmark_ options]
       fablekit-bench --play NAME SERVER_URL DATA_DIR [--size WxH]

Plays the whole app offscreen in a window of WxH pixels (540x960), and times the reading of large files. The app's
figures are processor time, and frame figures count only the frames that changed the picture. One that is over its
budget is marked MISSED, and the status is then 1. Each play's label begins with the window's size.

--play runs one App/NAME in this process, for a profiler. All but Reading and Replaying need the data folder that
the play LeaveInLibrary leaves, or LeaveInStory for LaunchToStory.

)";

// No real book count: this value selects the content folder of the build instead of a packed
// library.
constexpr int SampleBooks = 0;
constexpr int ManyBooks = 200;

// Shared by all benchmarks in this process. A missed budget or an exception turns it false and
// nothing turns it back, so one failure decides the exit status.
bool allWithinBudget = true;
// Kept as text because it is both passed on to the child's --size and shown at the start of each
// label. TakeSize replaces it before any benchmark runs.
std::string windowSize = "540x960";

/// A folder that lasts for one benchmark.
struct Scratch {
    // mkdtemp overwrites the six X's in place, so from here on Path names the folder that was
    // really made. Path is initialised before this body runs, although it is declared further
    // down.
    Scratch() {
        if (!mkdtemp(Path.data()))
            throw std::runtime_error("Cannot create " + Path);
    }
    ~Scratch() { std::filesystem::remove_all(Path); }

    std::string Path = std::filesystem::temp_directory_path() / "fablekit-bench-XXXXXX";
};

// Runs this same program as a child with --play; the branch at the end of main prints the figures
// as the one line that is read here. The data folder is "app" inside the scratch folder, so a
// second play with the same scratch starts from what the first one left.
JsonNode Play(const std::string& name, const std::string& serverUrl, const Scratch& scratch) {
    ChildProcess app("fablekit-bench", {"--play", name, serverUrl, scratch.Path + "/app", "--size", windowSize});
    const JsonNode figures = JsonNode::Parse(app.ReadLine());
    // The figures count only if the child also exits with status 0.
    if (app.Finish() != 0)
        throw std::runtime_error("The app did not close cleanly");
    return figures;
}

// A value equal to its budget still passes. With a budget of 2, a figure "start" of 2.5 gives the
// label "540x960 MISSED start > 2"; the 2.5 itself is found among the counters.
void Judge(benchmark::State& state, const JsonNode& figures) {
    std::string misses;
    for (const auto& [name, figure] : figures.Members()) {
        state.counters[name] = figure["value"].AsDouble();
        if (!figure["budget"].IsNull() && figure["value"].AsDouble() > figure["budget"].AsDouble())
            misses += Format(" {0} > {1}", name, figure["budget"].Value());
    }
    allWithinBudget &= misses.empty();
    state.SetLabel(windowSize + (misses.empty() ? " within budget" : " MISSED" + misses));
}

struct AppBenchmark {
    const char* Name;
    /// The play that prepares the data folder; none for a new player.
    const char* EarlierPlay = nullptr;
    int Books = SampleBooks;

    // The scratch folder is declared first so that it is destroyed last, after the server object
    // that was given it as its data folder.
    void operator()(benchmark::State& state) const try {
        const Scratch scratch;
        const std::string content = Books == SampleBooks ? BuildFolder() + "/content"
                                                         : PackLargeLibrary(scratch.Path, {.Books = Books}).string();
        // This must be in place before the server starts, since the server is handed this folder.
        Files::Write(scratch.Path + "/settings.json", R"({"slot_seed": 1})");
        ChildProcess server("fablekit-server", {"--content", content, "--data", scratch.Path});
        // The last word of the server's first line is taken as its address. Waiting for that line
        // also keeps the plays from starting before the server has spoken.
        const std::string url = Strings::Split(server.ReadLine(), ' ').back();
        // Runs outside the measured loop, and its figures are dropped without being judged.
        if (EarlierPlay)
            Play(EarlierPlay, url, scratch);
        for (auto _ : state)
            Judge(state, Play(Name, url, scratch));
    } catch (const std::exception& error) {
        allWithinBudget = false;
        // Marks this benchmark as failed and lets the remaining ones run.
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

/// Takes "--size WxH" out of the arguments, which are then the benchmark library's.
RuntimeSettings TakeSize(int& argc, char** argv) {
    RuntimeSettings settings;
    for (int index = 1; index < argc; ++index) {
        if (std::string(argv[index]) != "--size")
            continue;
        if (index + 1 == argc)
            throw std::invalid_argument("--size needs a value");
        ReadWindowSize(windowSize = argv[index + 1], settings);
        // Closes the gap over the option and its value; the range ends at argc + 1 to bring along
        // the null pointer that ends argv. From "bench --size 720x1280 --play", argc goes from 4
        // to 2 and argv[1] becomes "--play".
        std::copy(argv + index + 2, argv + argc + 1, argv + index);
        argc -= 2;
        // The next argument has moved into this position, so the same index must be looked at
        // again. With several --size options the last one wins.
        --index;
    }
    // Covers the case without the option, where the default size has not been read yet.
    ReadWindowSize(windowSize, settings);
    return settings;
}

int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv, [] {
        std::cout << Usage << std::flush;
        benchmark::PrintDefaultHelp();
    });
    // Initialize has removed the options it knows, so whatever remains is a mistake.
    if (argc > 1)
        throw std::invalid_argument(Format("unknown option {0} (see --help)", argv[1]));
    // One iteration, because each one launches the whole app.
    for (const AppBenchmark& app : AppBenchmarks)
        benchmark::RegisterBenchmark(Format("App/{0}", app.Name).c_str(), app)->Iterations(1)->Unit(benchmark::kSecond);
    // A filter that matches nothing also gives status 1.
    return benchmark::RunSpecifiedBenchmarks() > 0 && allWithinBudget ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) try {
    const RuntimeSettings size = TakeSize(argc, argv);
    // Without --size, a play has exactly five arguments, the program's name included. A --play
    // with another count goes on to RunBenchmarks, which refuses it as an unknown option.
    if (argc != 5 || std::string(argv[1]) != "--play")
        return RunBenchmarks(argc, argv);
    std::cout << RunPlay(argv[2], argv[3], argv[4], size.Width, size.Height).ToString() << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "fablekit-bench: " << error.what() << '\n';
    return 1;
}
