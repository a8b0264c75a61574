#include "Platform/Base/Log.h"

#include "Platform/Storage/Files.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>

namespace Fablekit::Log {
namespace {

constexpr std::streamoff MaxFileSize = 8 << 20;
constexpr std::array LevelNames{"info", "warning", "error", "fault"};

std::ofstream logFile;
std::function<void(Level, const std::string&)> logListener;

/// Writes as much of the line, in whole characters, as keeps the file within its cap, however long the line.
void WriteToFile(std::string_view name, std::string_view line) {
    const std::streamoff written = logFile.tellp();
    const std::streamoff room = MaxFileSize - written - std::ssize(name) - 3;
    if (written < 0 || room <= 0)
        return;
    size_t end = std::min(line.size(), static_cast<size_t>(room));
    while (end < line.size() && end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    logFile << name << ": " << line.substr(0, end) << std::endl;
}

/// The length of the control character or line separator at the start of the text, or 0. The C1 controls and the
/// two separators take two and three bytes in UTF-8.
size_t ControlAt(std::string_view text) {
    const auto byte = [&](size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0; };
    if (byte(0) < 0x20 || byte(0) == 0x7F)
        return 1;
    if (byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F)
        return 2;
    if (text.starts_with("\u2028") || text.starts_with("\u2029"))
        return 3;
    return 0;
}

std::string EscapeOf(std::string_view control) {
    switch (control.front()) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    if (control.size() == 1)
        return fmt::format("\\x{:02x}", static_cast<unsigned char>(control.front()));
    // A C1 control is 0xC2 and its own code; a separator's last byte tells it from the other.
    const uint32_t character = control.size() == 2 ? static_cast<unsigned char>(control[1])
                                                   : 0x2000 | (static_cast<unsigned char>(control[2]) & 0x3F);
    return fmt::format("\\u{:04x}", character);
}

} // namespace

std::string Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t control = ControlAt(text.substr(at));
        if (control == 0) {
            escaped += text[at++];
            continue;
        }
        escaped += EscapeOf(text.substr(at, control));
        at += control;
    }
    return escaped;
}

void Write(Level level, const std::string& text) {
    const char* name = LevelNames.at(static_cast<size_t>(level));
    const std::string line = Escaped(text);
    if (logFile.is_open())
        WriteToFile(name, line);
    if (logListener)
        logListener(level, line);
    else if (level >= Level::Error)
        std::fprintf(stderr, "%s: %s\n", name, line.c_str());
}

void Info(const std::string& line) { Write(Level::Info, line); }
void Warning(const std::string& line) { Write(Level::Warning, line); }
void Error(const std::string& line) { Write(Level::Error, line); }

void OpenFile(const std::string& path) {
    try {
        Files::Create(path);
        logFile = std::ofstream(path, std::ios::app);
    } catch (const std::exception& error) {
        logFile = {};
        Write(Level::Error, std::string("The log has no file: ") + error.what());
    }
}

void SetListener(std::function<void(Level, const std::string&)> listener) { logListener = std::move(listener); }

} // namespace Fablekit::Log
