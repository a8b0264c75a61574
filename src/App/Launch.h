#pragma once

#include "Platform/Runtime/Application.h"

#include <optional>

namespace Fablekit {

/// What the command line asks for. An empty text leaves the configuration's value.
struct LaunchOptions {
    RuntimeSettings Runtime{.Title = "Fablekit"};
    std::string ServerUrl;
    std::string ContentUrl;
    std::string ConfigFile;
    bool DeveloperTools = false;
    std::optional<int> Seed;
};

struct Program {
    std::string Name;
    bool TakesSeed = false;
    std::string MoreHelp;
};

/// Reads "WxH" into the window's size; throws with the option's line when it is no such size.
void ReadWindowSize(const std::string& text, RuntimeSettings& runtime);

/// Reads the command line and runs a program of the app. A failure ends it with one line and a non-zero status.
int RunProgram(const Program& program, int argc, char** argv, const std::function<int(const LaunchOptions&)>& run);

/// Starts the app in a runtime that is open: registers its components and loads the start-up scene.
void StartApp(const LaunchOptions& options);

} // namespace Fablekit
