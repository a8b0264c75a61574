// Reads the starter book's first chapter offscreen, for a machine without a display.

#include "App/Launch.h"
#include "Platform/Base/Strings.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/DialogSystem/DialogSystem.h"
#include "drive/StoryReader.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

using namespace Fablekit;

namespace {

// Seconds of game time between the chapter being finished and the last picture.
constexpr double ChapterEndAppears = 3;
constexpr int PagesPerShot = 5;

constexpr const char* Help = R"(
Reads the first chapter as a new player, prints its lines, and puts screenshots into "screenshots" in the data folder.
)";

/// "Speaker: line" with any answers below it, or what a card says. Empty while a line is still on its way.
std::string Describe(const Driver::Screen& screen) {
    std::vector<std::string> texts = screen.Texts;
    // Drops what is not part of the story: bare numbers, the current book's header, and texts that
    // belong to a control, such as the answers, which are added back below.
    std::erase_if(texts, [&](const std::string& text) {
        return Strings::ParseInt(text) || text == LibraryManager::Instance()->MakeHeaderForCurrentBook() ||
               std::ranges::count(screen.Controls, text, &Driver::Control::Text) > 0;
    });
    std::string answers;
    for (const Driver::Control& control : screen.Controls)
        if (control.Name.starts_with("option_"))
            answers += "\n    > " + control.Text;

    const auto offers = [&](const char* control) { return StoryReader::ControlShows(control)(screen); };
    // Answers, or a story to tap with no audio panel over it, mean a spoken line. Everything else
    // is treated as a card and printed in brackets.
    const bool isLine = !answers.empty() || (offers("story_tap") && !offers("audio_close"));
    if (!isLine)
        return texts.empty() ? "" : "[" + Strings::Join(texts, " · ") + "]";
    // After the filter a spoken line leaves two texts, the line first and the speaker second,
    // hence the swapped order below. With another count, or while the dialog is still animating,
    // the result is empty and the caller skips the page.
    const bool isWhole = texts.size() == 2 && DialogSystem::Instance()->IsUiAnimationComplete();
    return isWhole ? texts[1] + ": " + texts[0] + answers : "";
}

/// Prints each page once, and keeps a picture of some.
class Transcript {
public:
    Transcript(Driver& driver, std::string folder) : _driver(driver), _folder(std::move(folder)) {
        std::filesystem::create_directories(_folder);
    }

    void Add(const Driver::Screen& screen) {
        const std::string page = Describe(screen);
        // The empty case is tested first so that it does not replace _lastPage. A line seen, then
        // an empty screen, then the same line again is therefore printed once.
        if (page.empty() || std::exchange(_lastPage, page) == page)
            return;
        std::cout << page << std::endl;
        // The counter is tested before it is raised and named after, so pages 1, 6 and 11 are
        // kept, as page-01, page-06 and page-11.
        if (_pages++ % PagesPerShot == 0)
            Shoot(Format("page-{0}{1}", _pages < 10 ? "0" : "", _pages));
    }

    void Shoot(const std::string& name) { _driver.Shot(_folder + "/" + name + ".png"); }

private:
    // Not owned; the driver must outlive the transcript.
    Driver& _driver;
    std::string _folder;
    std::string _lastPage;
    int _pages = 0;
};

int Read(const LaunchOptions& options) {
    Driver driver(options.Runtime);
    StartApp(options);
    const std::string folder = options.Runtime.DataFolder + "/screenshots";
    Transcript transcript(driver, folder);
    DriverReader reader(driver);
    // Called by the reader before it taps on, so the page is still on the screen when it is
    // printed and shot. The callback refers to the transcript, which must live as long as the
    // reading.
    reader.OnPage = [&](const Driver::Screen& screen) { transcript.Add(screen); };

    reader.AcceptConsent();
    reader.AwaitStory();
    // This goal ignores the screen and asks the player's own record, so reading ends as soon as
    // one chapter is finished.
    reader.ReadUntil([](const auto&) { return !PlayerManager::Instance()->Player()->FinishedChapters.empty(); });
    reader.Wait(ChapterEndAppears);
    transcript.Shoot("the-end");
    std::cout << "\nThe screenshots are in " << folder << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv) { return RunProgram({.Name = "fablekit-read", .MoreHelp = Help}, argc, argv, Read); }
