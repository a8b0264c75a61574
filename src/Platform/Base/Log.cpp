#include "Platform/Base/Log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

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

} // namespace

void Write(Level level, const std::string& line) {
    const char* name = LevelNames.at(static_cast<size_t>(level));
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

void OpenFile(const std::string& path) { logFile = std::ofstream(path, std::ios::trunc); }

void SetListener(std::function<void(Level, const std::string&)> listener) { logListener = std::move(listener); }

} // namespace Fablekit::Log
