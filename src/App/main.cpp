/*
 * Starts the windowed app: RunProgram reads the options, and StartApp runs as the callback of
 * Application::Run. TakesSeed stays false, so --seed is refused here.
 */
#include "App/Launch.h"

using namespace Fablekit;

namespace {

constexpr const char* Help = "\nOpens the app in a window. Where there is no display, fablekit-read reads the first "
                             "chapter offscreen and prints its\nlines, and fablekit-drive runs the whole app "
                             "offscreen, one command a line.\n";

} // namespace

int main(int argc, char** argv) {
    return RunProgram({.Name = "fablekit", .MoreHelp = Help}, argc, argv, [](const LaunchOptions& options) {
        return Application::Run(options.Runtime, [&] { StartApp(options); });
    });
}
