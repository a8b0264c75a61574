#include "Plays.h"

#include "App/Launch.h"
#include "MeteredReader.h"
#include "Platform/Base/Random.h"
#include "Platform/Base/Strings.h"
#include "VemraSDK/Slots/SlotWindow.h"
#include "VemraSDK/Windows/BookWindow.h"
#include "VemraSDK/Windows/GUIController.h"

#include <fstream>

namespace Fablekit {
namespace {

constexpr double ReadingFrameMs = 8;
constexpr double FrameMs = 16.7;
/// A window of more pixels than the default's, as a phone's four times as many, may take two frames for its slowest.
constexpr double TwoFramesMs = 33.3;
constexpr int DefaultPixels = 540 * 960;
constexpr double IdleCorePercent = 2;
constexpr double WarmLaunchMs = 700;
constexpr double LargeLibraryOpensMs = 400;
constexpr double ReadingMegabytes = 120;
constexpr double ReplayGrowthPercent = 5;

constexpr int Replays = 20;
constexpr int Spins = 10;
constexpr double Settles = 3;
constexpr double TapHintSettles = 10;
constexpr double IdleSeconds = 20;
constexpr double RequestGrace = 60;

JsonObject figures;
double worstFrameMs = FrameMs;
/// Memory is held to its budget at the default size, and only told at others.
JsonNode readingMegabytes = ReadingMegabytes;

void Report(const std::string& name, double value, JsonNode budget = nullptr) {
    figures.Set(name, JsonObject({{"value", value}, {"budget", budget}}));
}

void ReportFrames(MeteredReader& reader, double budget, JsonNode worstBudget = nullptr) {
    const MeteredReader::Frames frames = reader.TakeFrames();
    Report("frame_median_ms", frames.Percentile(0.5));
    Report("frame_99_ms", frames.Percentile(0.99), budget);
    Report("frame_worst_ms", frames.Percentile(1), std::move(worstBudget));
}

void ReportIdle(MeteredReader& reader) {
    reader.Wait(TapHintSettles);
    reader.TakeFrames();
    reader.Wait(IdleSeconds);
    const MeteredReader::Frames frames = reader.TakeFrames();
    Report("idle_frames", std::ssize(frames.Drawn), 0);
    Report("idle_core_percent", frames.Total / (IdleSeconds * 1000) * 100, IdleCorePercent);
}

/// "VmRSS:" is what is resident now, and "VmHWM:" the most that has been.
double Megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kilobytes; word == field && status >> kilobytes)
            return kilobytes / 1024;
    throw std::runtime_error("The system does not tell " + field);
}

void AwaitLibrary(MeteredReader& reader) { reader.Await(StoryReader::ControlShows("tab_all_books")); }
void ReadChapter(MeteredReader& reader) { reader.ReadUntil(StoryReader::ControlShows("chapter_continue")); }

void Flick(MeteredReader& reader, int times, int fromY, int toY) {
    for (int flick = 0; flick < times; ++flick) {
        reader.Drag(10, fromY, 10, toY);
        reader.Wait(1);
    }
}

/// This and the next leave an account and a full cache behind, so that the launch after them is a warm one.
void LeaveInStory(MeteredReader& reader) {
    reader.AcceptConsent();
    reader.AwaitStory();
}

void LeaveInLibrary(MeteredReader& reader) {
    LeaveInStory(reader);
    reader.Tap("story_back");
    AwaitLibrary(reader);
}

void LaunchToLibrary(MeteredReader& reader) {
    AwaitLibrary(reader);
    Report("launch_ms", reader.AppMilliseconds(), WarmLaunchMs);
}

void LaunchToStory(MeteredReader& reader) {
    reader.Await(StoryReader::ControlShows("story_tap"));
    Report("launch_ms", reader.AppMilliseconds(), WarmLaunchMs);
}

void Reading(MeteredReader& reader) {
    reader.AcceptConsent();
    // A new player's first launch, from the consent to the story.
    reader.TakeFrames();
    reader.AwaitStory();
    Report("first_launch_worst_ms", reader.TakeFrames().Percentile(1), worstFrameMs);
    ReportIdle(reader);
    // The chapter ends in the library, whose frames are not the story's.
    reader.Measures = [] { return GUIController::Instance()->BookWindow()->IsEnabled(); };
    ReadChapter(reader);
    reader.Measures = nullptr;
    ReportFrames(reader, ReadingFrameMs, worstFrameMs);
    Report("leaving_worst_ms", reader.TakeOtherFrames().Percentile(1), worstFrameMs);
    Report("peak_megabytes", Megabytes("VmHWM:"), readingMegabytes);
}

void Replaying(MeteredReader& reader) {
    const auto replay = [&] {
        reader.Tap("restart_chapter");
        reader.Tap("read");
        ReadChapter(reader);
    };
    reader.FramesPerDraw = 30;
    reader.AcceptConsent();
    ReadChapter(reader);
    // A new player has not yet been through the library and the book's card, which stay once they are made.
    replay();
    const double before = Megabytes("VmRSS:");
    for (int round = 0; round < Replays; ++round)
        replay();
    Report("megabytes", Megabytes("VmRSS:"));
    Report("growth_percent", (Megabytes("VmRSS:") / before - 1) * 100, ReplayGrowthPercent);
}

void Library(MeteredReader& reader) {
    AwaitLibrary(reader);
    ReportIdle(reader);
    for (const char* tab : {"tab_all_books", "tab_dating", "tab_your_books"}) {
        reader.Tap(tab);
        Flick(reader, 1, 800, 200);
        Flick(reader, 2, 200, 800);
    }
    for (const char* control : {"banner", "card_close"})
        reader.Tap(control);
    reader.Wait(Settles);
    ReportFrames(reader, FrameMs, worstFrameMs);
}

void LargeLibrary(MeteredReader& reader) {
    // The frames that build and show the library are those since the reader last looked and did not see it.
    double opening = 0;
    reader.Await([&](const Driver::Screen& screen) {
        opening = reader.TakeFrames().Total;
        return StoryReader::ControlShows("tab_all_books")(screen);
    });
    Report("open_ms", opening, LargeLibraryOpensMs);
    Report("launch_ms", reader.AppMilliseconds());
    reader.Tap("tab_all_books");
    reader.Wait(Settles);
    Report("all_books_tab_ms", reader.TakeFrames().Percentile(1), worstFrameMs);
    Flick(reader, 8, 800, 200);
    Flick(reader, 8, 200, 800);
    ReportFrames(reader, FrameMs, worstFrameMs);
}

void Spinning(MeteredReader& reader) {
    reader.Tap("slots");
    reader.Wait(Settles);
    reader.TakeFrames();
    for (int spin = 0; spin < Spins; ++spin) {
        reader.Tap("spin");
        reader.Await([&](const Driver::Screen& screen) {
            // Some results wait for the player: boxes to open, a jackpot to claim.
            for (const Driver::Control& control : screen.Controls)
                if (control.Name.starts_with("box_") || control.Name.ends_with("_claim"))
                    reader.TapAt(control.X, control.Y);
            return !GUIController::Instance()->SlotWindow()->IsSpinActive();
        });
        reader.Wait(Settles);
    }
    ReportFrames(reader, FrameMs, worstFrameMs);
}

const OrderedMap<void (*)(MeteredReader&)> Plays{{"LeaveInStory", LeaveInStory},
                                                 {"LeaveInLibrary", LeaveInLibrary},
                                                 {"LaunchToLibrary", LaunchToLibrary},
                                                 {"LaunchToStory", LaunchToStory},
                                                 {"Reading", Reading},
                                                 {"Replaying", Replaying},
                                                 {"Library", Library},
                                                 {"LargeLibrary", LargeLibrary},
                                                 {"Spinning", Spinning}};

} // namespace

JsonNode RunPlay(const std::string& name, const std::string& serverUrl, const std::string& dataFolder, int width,
                 int height) {
    if (!Plays.Contains(name))
        throw std::invalid_argument("there is no play " + name);
    worstFrameMs = width * height > DefaultPixels ? TwoFramesMs : FrameMs;
    if (width * height > DefaultPixels)
        readingMegabytes = nullptr;
    const LaunchOptions options{
        .Runtime = {.Title = "fablekit-bench", .DataFolder = dataFolder, .Width = width, .Height = height},
        .ServerUrl = serverUrl,
        .ContentUrl = serverUrl + "/content"};
    Driver driver(options.Runtime);
    driver.RequestGrace = RequestGrace;
    Random::Seed(1);
    MeteredReader reader(driver);
    StartApp(options);
    Plays.At(name)(reader);
    return figures;
}

} // namespace Fablekit
