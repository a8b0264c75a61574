/*
 * Plays launches of the app and its server, each in a forked child that works on the phone's
 * folder, so that a later launch finds what an earlier one left under "now". Fork judges a launch
 * by the child's wait status. Within the child a Sitting sends commands: Send writes each to a
 * script, runs it and turns logged faults into exceptions. Launch first copies "now" to "before",
 * from which the script can be replayed.
 */
#include "Support/Phone.h"

#include "App/Launch.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Random.h"
#include "Platform/Storage/Files.h"
#include "Support/ChildProcess.h"
#include "drive/Commands.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>

namespace Fablekit {
namespace {

namespace fs = std::filesystem;

constexpr double Glance = 0.4;
/// Long, so that a busy machine does not let game time run away from a request.
constexpr double RequestGrace = 20;
/// The processor time after which a single command counts as a hang.
constexpr rlim_t HangSeconds = 60;

// Needs a running test: outside one, current_test_info() is null.
int FailureCount() { return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); }

// RLIMIT_CPU counts from the start of the process, so the limit is what has been used plus 60:
// after 12 seconds it is 72. Passing it raises SIGXCPU, which ends the child. The hard limit stays
// infinite so that the next command can raise the soft one again.
void RenewHangLimit() {
    const rlimit limit{static_cast<rlim_t>(std::clock() / CLOCKS_PER_SEC) + HangSeconds, RLIM_INFINITY};
    setrlimit(RLIMIT_CPU, &limit);
}

} // namespace

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? Strings::ParseInt(text).value() : fallback;
}

// With FABLEKIT_SEED=7 and FABLEKIT_RUNS=3 the seeds are 7, 8 and 9.
void ForEachSeed(int runs, const std::function<void(int)>& run) {
    const int first = FromEnvironment("FABLEKIT_SEED", 1);
    for (int seed = first; seed < first + FromEnvironment("FABLEKIT_RUNS", runs); ++seed) {
        SCOPED_TRACE(Format("FABLEKIT_SEED={0}", seed));
        run(seed);
    }
}

// The order is a ranking: "story_tap" comes last, so the scene is tapped only when no button above
// it is there.
const Sitting::Ways Sitting::Onward{"message_button", "consent_send", "consent_toggle", "option_0", "_confirm",
                                    "_continue",      "_ok",          "reward_claim",   "_skip",    "_later",
                                    "_close",         "story_tap"};

Sitting::Ways Sitting::OnwardWith(Ways first, const Ways& last) {
    first.insert(first.end(), Onward.begin(), Onward.end());
    first.insert(first.end(), last.begin(), last.end());
    return first;
}

// The order of the ways decides, not that of the controls: {"_ok", "_close"} finds an "_ok" even
// if a "_close" stands before it. The answer points into `screen` and must not outlive it.
const Driver::Control* Sitting::FindWay(const Driver::Screen& screen, const Ways& ways) {
    for (const std::string& way : ways)
        for (const Driver::Control& control : screen.Controls)
            if (control.Name.ends_with(way))
                return &control;
    return nullptr;
}

Sitting::Goal Sitting::Offers(const std::string& ending) {
    return [ending](const Driver::Screen& screen) { return FindWay(screen, {ending}) != nullptr; };
}

// The child inherits the failures the test already has, so their count is taken as a baseline for
// HasFailed.
Sitting::Sitting(const std::string& folder, int seed)
    : _folder(folder), _earlierFailures(FailureCount()), _dice(seed), _script(folder + "/commands"),
      _driver({.Title = "test", .DataFolder = folder + "/now/app", .UserId = "reader", .Width = 540, .Height = 960}),
      server(BuildFolder() + "/content", folder + "/now/server", "qv_reader") {
    _driver.RequestGrace = RequestGrace;
    Log::SetListener([this](Log::Level level, const std::string& line) {
        if (level == Log::Level::Fault)
            _faults.push_back(line);
    });
}

// The listener holds `this`, so it goes before the members do.
Sitting::~Sitting() { Log::SetListener(nullptr); }

void Sitting::Launch() {
    fs::remove_all(_folder + "/before");
    fs::copy(_folder + "/now", _folder + "/before", fs::copy_options::recursive);
    // The same seed as in the replay command, so that both draw alike.
    Random::Seed(1);
    StartApp({.Runtime = Application::Settings(), .ServerUrl = server.Url(), .ContentUrl = server.ContentUrl()});
}

void Sitting::Send(const std::string& command) {
    // Written and flushed before it runs, so that the script also holds a command that crashes or
    // kills the process.
    _script << command << std::endl;
    RenewHangLimit();
    Execute(_driver, command);
    // Faults are never cleared here: after one, every later command throws too.
    if (!_faults.empty())
        throw std::runtime_error(Strings::Join(_faults, "\n"));
}

bool Sitting::TryPursue(const Goal& goal, const Ways& ways, double limit) {
    for (double waited = 0; waited < limit; waited += Glance) {
        const Driver::Screen screen = Look();
        if (goal(screen))
            return true;
        if (const Driver::Control* control = FindWay(screen, ways))
            Tap(*control);
        // Waits even when nothing was tapped, since game time must pass for a way to appear.
        Send(Format("wait {0}", Glance));
    }
    // Looks once more after the last wait. A limit of 0.5 gives two rounds, at 0 and 0.4, and then
    // this look.
    return goal(Look());
}

void Sitting::Pursue(const std::string& what, const Goal& goal, const Ways& ways, double limit) {
    if (!TryPursue(goal, ways, limit))
        throw std::runtime_error("Found no way to " + what);
}

bool Sitting::HasFailed() const { return FailureCount() > _earlierFailures; }

std::string Sitting::DescribeScreen() const {
    const Driver::Screen screen = Look();
    std::string text = "texts: " + Strings::Join(screen.Texts, " | ") + "\ncontrols:";
    for (const Driver::Control& control : screen.Controls)
        text += " " + control.Name;
    return text;
}

Phone::Phone(int seed, const std::string& settings) : _seed(seed) {
    JsonNode members = JsonNode::Parse(settings);
    members.Set("slot_seed", 1);
    Files::CreateFolder(_temp / "now/server");
    Files::Write(_temp / "now/server/settings.json", members.ToString());
}

bool Phone::Fork(const Play& play, int expectedStatus) {
    // Otherwise the child would inherit buffered output and print it a second time.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        PlayAndExit(play);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        throw std::runtime_error("Cannot start a launch");
    // Each launch rolls its own dice: a phone made with seed 5 plays 5, then 6.
    ++_seed;
    // Compares the raw wait status: 0 is a clean exit, and a bare signal number is a death by that
    // signal. So RunUntilKilled also fails when the play ends by itself.
    if (status == expectedStatus)
        return true;
    ADD_FAILURE() << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "The launch failed") << ". To replay it:\n"
                  << KeepForReplay();
    return false;
}

std::string Phone::Note() const { return Files::Read(_temp / "note"); }

void Phone::PlayAndExit(const Play& play) {
    bool hasFailed = false;
    {
        Sitting sitting(_temp / ".", _seed);
        try {
            play(sitting);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << "\n" << sitting.DescribeScreen();
        }
        hasFailed = sitting.HasFailed();
    }
    // Exit unwinds no stack, so the block above closes the sitting first, and the `_temp` of a
    // phone on the test's stack does not delete the folder the parent still needs. Only this
    // status tells the parent of failures.
    std::exit(hasFailed);
}

std::string Phone::KeepForReplay() const {
    // The empty name leaves a slash at the end, which parent_path drops, so the copy lies beside
    // the temporary folder and outlasts it.
    const std::string kept = fs::path(_temp / "").parent_path().string() + "-replay";
    fs::remove_all(kept);
    fs::copy(_temp / "", kept, fs::copy_options::recursive);
    return Format("  {0}/bin/fablekit-server --content {0}/content --data {1}/before/server --port 8123 &\n"
                  "  {0}/bin/fablekit-drive --server {2} --content {2}/content --data {1}/before/app --user reader "
                  "--size 540x960 --seed 1 < {1}/commands\n"
                  "Remarks among the commands tell how the test tampered with the server. The logs are in {1}/now/app.",
                  BuildFolder(), kept, "http://127.0.0.1:8123");
}

} // namespace Fablekit
