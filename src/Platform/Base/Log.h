#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The runtime's log. Every line goes to "runtime.log" in the data folder; errors and faults also go to stderr.
namespace Fablekit::Log {

enum class Level {
    Info,
    Warning,
    Error,
    /// A mistake in the app itself: an exception that reached the frame, or a warning from a template.
    Fault,
};

void Write(Level level, const std::string& line);
void Info(const std::string& line);
void Warning(const std::string& line);
void Error(const std::string& line);

/// The text with its control characters and line separators written as escapes ("\n", "\x1b", "\u2028"), so that
/// a text from a server can neither begin a line of a log nor move a terminal's cursor. Every line is written so.
std::string Escaped(std::string_view text);

void OpenFile(const std::string& path);
void SetListener(std::function<void(Level, const std::string&)> listener);

/// Runs app code on behalf of the runtime: an exception is logged as a fault and the frame goes on.
template <class Fn> void CatchFaults(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& error) {
        Write(Level::Fault, std::string("Unhandled exception: ") + error.what());
    }
}

} // namespace Fablekit::Log
