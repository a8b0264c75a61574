#include "Platform/Base/Log.h"

#include <array>
#include <cstdio>
#include <fstream>

namespace Fablekit::Log {
namespace {

constexpr std::streamoff MaxFileSize = 8 << 20;
constexpr std::array LevelNames{"info", "warning", "error", "fault"};

std::ofstream logFile;
std::function<void(Level, const std::string&)> logListener;

} // namespace

void Write(Level level, const std::string& line) {
    const char* name = LevelNames.at(static_cast<size_t>(level));
    if (logFile.is_open() && logFile.tellp() < MaxFileSize)
        logFile << name << ": " << line << std::endl;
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
