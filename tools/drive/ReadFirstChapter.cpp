// Reads the starter book's first chapter offscreen, for a machine without a display.

#include "App/Launch.h"
#include "Platform/Base/Strings.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "drive/StoryReader.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

using namespace Fablekit;

namespace {

constexpr double ChapterEndAppears = 3;
constexpr int PagesPerShot = 5;

constexpr const char* Help = R"(
Reads the first chapter as a new player, prints its lines, and puts screenshots into "screenshots" in the data folder.
)";

/// Prints what each page adds to the one before it, and keeps a picture of some.
class Transcript {
public:
    Transcript(Driver& driver, std::string folder) : _driver(driver), _folder(std::move(folder)) {
        std::filesystem::create_directories(_folder);
    }

    void Add(const Driver::Screen& screen) {
        std::vector<std::string> fresh = screen.Texts;
        std::erase_if(fresh, [&](const std::string& text) { return std::ranges::count(_shown, text) > 0; });
        _shown = screen.Texts;
        if (fresh.empty())
            return;
        std::cout << Strings::Join(fresh, " | ") << std::endl;
        if (_pages++ % PagesPerShot == 0)
            Shoot(Format("page-{0}{1}", _pages < 10 ? "0" : "", _pages));
    }

    void Shoot(const std::string& name) { _driver.Shot(_folder + "/" + name + ".png"); }

private:
    Driver& _driver;
    std::string _folder;
    std::vector<std::string> _shown;
    int _pages = 0;
};

int Read(const LaunchOptions& options) {
    Driver driver(options.Runtime);
    StartApp(options);
    const std::string folder = options.Runtime.DataFolder + "/screenshots";
    Transcript transcript(driver, folder);
    DriverReader reader(driver);
    reader.OnPage = [&](const Driver::Screen& screen) { transcript.Add(screen); };

    reader.AcceptConsent();
    reader.AwaitStory();
    reader.ReadUntil([](const auto&) { return !PlayerManager::Instance()->Player()->FinishedChapters.empty(); });
    reader.Wait(ChapterEndAppears);
    transcript.Add(reader.Look());
    transcript.Shoot("the-end");
    std::cout << "\nThe screenshots are in " << folder << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv) { return RunProgram({.Name = "fablekit-read", .MoreHelp = Help}, argc, argv, Read); }
