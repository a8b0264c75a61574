/*
 * Turns the command line into LaunchOptions and runs a program with them. RunProgram is the entry:
 * it calls Parse, which walks the words once and lets the later of two equal options win, and then
 * either runs the program or prints the help. Bad input is thrown where it is found and caught in
 * RunProgram, which makes it one line on the error stream.
 */
#include "App/Launch.h"
#include "Platform/Base/Strings.h"

#include <iostream>

namespace Fablekit {
namespace {

constexpr int SmallestSide = 100;
constexpr int LargestSide = 8000;

constexpr const char* Options = R"(
  --server URL   the game server
  --content URL  the content server
  --data DIR     where preferences, bundles and logs are kept
  --config FILE  a JSON file whose values replace the built-in configuration's
  --user ID      the platform user; one is made and kept when this is left out
  --size WxH     the window, in pixels (540x960)
  --dev          show the developer tools
)";

} // namespace

void ReadWindowSize(const std::string& text, RuntimeSettings& runtime) {
    const auto sides = Strings::Split(text, 'x');
    runtime.Width = Strings::ParseInt(sides.front()).value_or(0);
    runtime.Height = Strings::ParseInt(sides.back()).value_or(0);
    // Without an "x" the same word is both front and back, so "540" reads as 540 by 540 and only
    // the count of parts refuses it. A side that is no number became 0 above and so falls below
    // the smallest side. The limits themselves are allowed. On a throw, `runtime` already holds
    // the refused sides.
    if (sides.size() != 2 || std::min(runtime.Width, runtime.Height) < SmallestSide ||
        std::max(runtime.Width, runtime.Height) > LargestSide)
        throw std::invalid_argument("--size takes a size such as 540x960");
}

namespace {

std::string ReadUrl(const std::string& option, const std::string& text) {
    if (!text.starts_with("http://") && !text.starts_with("https://"))
        throw std::invalid_argument(option + " takes an address that starts with http:// or https://");
    return text;
}

/// Absent when help was asked for.
std::optional<LaunchOptions> Parse(const Program& program, const std::vector<std::string>& words) {
    LaunchOptions options;
    options.Runtime.DataFolder = Application::DefaultDataFolder("fablekit");
    for (size_t index = 0; index < words.size(); ++index) {
        const std::string& option = words[index];
        const auto value = [&] {
            // Moves the loop's own index on to the value, so the loop then continues with the word
            // after it.
            if (++index == words.size() || words[index].empty())
                throw std::invalid_argument(option + " needs a value");
            return words[index];
        };
        // Help ends the parsing at once: later words go unchecked, but a bad word before it has
        // already thrown.
        if (option == "--help")
            return std::nullopt;
        if (option == "--server")
            options.ServerUrl = ReadUrl(option, value());
        else if (option == "--content")
            options.ContentUrl = ReadUrl(option, value());
        else if (option == "--data")
            options.Runtime.DataFolder = value();
        else if (option == "--config")
            options.ConfigFile = value();
        else if (option == "--user")
            options.Runtime.UserId = value();
        else if (option == "--size")
            ReadWindowSize(value(), options.Runtime);
        else if (option == "--dev")
            options.DeveloperTools = true;
        else if (option != "--seed" || !program.TakesSeed)
            throw std::invalid_argument("unknown option " + option + " (see --help)");
        else if (!(options.Seed = Strings::ParseInt(value())))
            throw std::invalid_argument("--seed takes a whole number");
    }
    return options;
}

} // namespace

int RunProgram(const Program& program, int argc, char** argv, const std::function<int(const LaunchOptions&)>& run) {
    try {
        // The first word is skipped, being the program's name. `run` is called inside the try, so
        // an exception from the app also ends as status 1.
        if (const auto options = Parse(program, {argv + 1, argv + argc}))
            return run(*options);
        // The line for --seed is added in step with Parse, which calls that option unknown when
        // the program does not take it.
        std::cout << "Usage: " << program.Name << " [OPTION]...\n"
                  << Options << (program.TakesSeed ? "  --seed N       make the app's randomness repeatable\n" : "")
                  << program.MoreHelp;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << program.Name << ": " << error.what() << '\n';
        return 1;
    }
}

} // namespace Fablekit
