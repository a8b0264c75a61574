#include "App/Launch.h"

using namespace Fablekit;

int main(int argc, char** argv) {
    return RunProgram({.Name = "fablekit"}, argc, argv, [](const LaunchOptions& options) {
        return Application::Run(options.Runtime, [&] { StartApp(options); });
    });
}
