// The whole app, offscreen on virtual time: one command a line in, one JSON line out.

#include "App/Launch.h"
#include "Platform/Base/JsonNode.h"
#include "Platform/Base/Random.h"
#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Driver.h"

#include <iostream>

using namespace Fablekit;

namespace {

constexpr double LongestWait = 1e7;

constexpr const char* Commands = R"(
Commands, one a line on standard input; positions are window pixels from the top left:
  wait SECONDS         run frames
  screen               list the visible texts and the controls within reach
  tap X Y | tap NAME   NAME is a control's name or text
  press X Y, release X Y, drag X1 Y1 X2 Y2, type TEXT
  pause, resume        the app leaves and returns
  shot FILE            write a PNG of the window
  quit
)";

/// Absent unless the text is exactly `count` integers.
std::optional<std::vector<int>> TryNumbers(const std::string& text, size_t count) {
    std::vector<int> numbers;
    for (const std::string& word : Strings::Split(text, ' ')) {
        if (const auto number = Strings::ParseInt(word))
            numbers.push_back(*number);
        else if (!word.empty())
            return std::nullopt;
    }
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

std::vector<int> Numbers(const std::string& text, size_t count) {
    if (const auto numbers = TryNumbers(text, count))
        return *numbers;
    throw std::invalid_argument(Format("expected {0} whole numbers", count));
}

double SecondsIn(const std::string& text) {
    const auto seconds = Strings::ParseDouble(text);
    if (!seconds || *seconds < 0 || *seconds > LongestWait)
        throw std::invalid_argument("expected a number of seconds");
    return *seconds;
}

void Describe(const Driver::Screen& screen, JsonNode& reply) {
    JsonArray controls;
    for (const Driver::Control& control : screen.Controls)
        controls.Add(JsonObject({{"name", control.Name}, {"text", control.Text}, {"x", control.X}, {"y", control.Y}}));
    reply.Set("texts", JsonArray::Of(screen.Texts));
    reply.Set("controls", controls);
    if (!screen.CutTexts.empty())
        reply.Set("cut_texts", JsonArray::Of(screen.CutTexts));
}

JsonNode Execute(Driver& driver, const std::string& command, const std::string& rest) {
    JsonObject reply({{"ok", true}});
    if (command == "wait") {
        driver.Wait(SecondsIn(rest));
    } else if (command == "screen") {
        Describe(driver.Look(), reply);
    } else if (command == "tap") {
        const auto at = TryNumbers(rest, 2);
        at ? driver.Tap(at->front(), at->back()) : driver.Tap(rest);
    } else if (command == "press" || command == "release") {
        const auto at = Numbers(rest, 2);
        command == "press" ? driver.Press(at[0], at[1]) : driver.Release(at[0], at[1]);
    } else if (command == "drag") {
        const auto at = Numbers(rest, 4);
        driver.Drag(at[0], at[1], at[2], at[3]);
    } else if (command == "type") {
        driver.Type(rest);
    } else if (command == "pause") {
        driver.Pause();
    } else if (command == "resume") {
        driver.Resume();
    } else if (command == "shot") {
        driver.Shot(rest);
    } else if (command != "quit") {
        throw std::invalid_argument("unknown command \"" + command + "\"");
    }
    return reply;
}

int Drive(const LaunchOptions& options) {
    if (options.Seed)
        Random::Seed(*options.Seed);
    Driver driver(options.Runtime);
    StartApp(options);
    std::string command;
    for (std::string line; command != "quit" && !Application::IsQuitting() && std::getline(std::cin, line);) {
        line = Strings::Trim(line);
        if (line.empty())
            continue;
        command = line.substr(0, line.find(' '));
        JsonNode reply;
        try {
            reply = Execute(driver, command, Strings::Trim(line.substr(command.size())));
        } catch (const std::exception& error) {
            reply = JsonObject({{"ok", false}, {"error", error.what()}});
        }
        std::cout << reply.ToString() << std::endl;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram({.Name = "fablekit-drive", .TakesSeed = true, .MoreHelp = Commands}, argc, argv, Drive);
}
