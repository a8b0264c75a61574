/*
 * Turns one line of text into one call on the driver and a JSON reply. Execute splits off the
 * first word, and the helpers above it parse the rest into whole numbers or seconds, throwing when
 * the text does not fit. A reply starts as {"ok": true}, and the screen command adds what the
 * driver sees. Failures leave as exceptions, so a caller that wants an error reply has to build
 * it.
 */
#include "drive/Commands.h"

#include "Platform/Base/Strings.h"
#include "Platform/Net/Transfers.h"

namespace Fablekit {
namespace {

// The upper bound for both wait and lag, itself allowed.
constexpr double LongestWait = 1e7;

/// Absent unless the text is exactly `count` integers.
std::optional<std::vector<int>> TryNumbers(const std::string& text, size_t count) {
    std::vector<int> numbers;
    for (const std::string& word : Strings::Split(text, ' ')) {
        // Empty words come from repeated spaces and are skipped, so "10  20" still gives two
        // numbers. Any other word that is no integer makes the whole text fail.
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
    // This key is present only when some text is cut, unlike the other two, which may be empty
    // lists.
    if (!screen.CutTexts.empty())
        reply.Set("cut_texts", JsonArray::Of(screen.CutTexts));
}

} // namespace

JsonNode Execute(Driver& driver, const std::string& line) {
    // Without a space, find gives npos and substr takes the whole line, which leaves the rest
    // empty. "tap 10 20" splits into "tap" and "10 20".
    const std::string command = line.substr(0, line.find(' '));
    const std::string rest = Strings::Trim(line.substr(command.size()));
    JsonObject reply({{"ok", true}});
    if (command == "wait") {
        driver.Wait(SecondsIn(rest));
    } else if (command == "screen") {
        Describe(driver.Look(), reply);
    } else if (command == "tap") {
        const auto at = TryNumbers(rest, 2);
        // Two integers are a position and anything else is a name, so "tap 10 20" hits a point
        // while "tap 10" looks for a control called "10".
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
    } else if (command == "lag") {
        // Set on Transfers and not on the driver, so it holds until the next lag command.
        Transfers::SetLag(SecondsIn(rest));
    } else if (command == "shot") {
        driver.Shot(rest);
    } else if (command != "quit" && !command.starts_with('#')) {
        // A remark and "quit" do nothing here and get the plain reply; ending the session is up to
        // the loop that reads the lines.
        throw std::invalid_argument("unknown command \"" + command + "\"");
    }
    return reply;
}

} // namespace Fablekit
