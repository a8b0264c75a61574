#include "Core/Tools/VemraLogger.h"

#include "Core/Helpers/StorageHelper.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Strings.h"
#include "Platform/Base/TypeName.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Storage/Files.h"

namespace Fablekit {
namespace {

/// "13:07:45", with seven digits more unless it is a whole second.
std::string TimeOfDayText(DateTime time) {
    const std::string sortable = time.ToSortableString();
    const std::string seconds = sortable.substr(sortable.find('T') + 1);
    const int64_t fraction = time.Ticks() % TimeSpan::TicksPerSecond;
    return fraction == 0 ? seconds : seconds + "." + std::to_string(TimeSpan::TicksPerSecond + fraction).substr(1);
}

} // namespace

void VemraLogger::Log(const std::string& log) {
    if (!EnabledLogs)
        return;
    Log::Info(log);
    Write(log);
}

void VemraLogger::LogWarning(const std::string& log) {
    if (EnabledLogs)
        LogRequest("[ERROR] " + log);
}

void VemraLogger::LogError(const std::string& log, const std::exception* e) {
    if (!EnabledLogs)
        return;
    LogWarning(log);
    Log::Error(e ? Format("{0}\n{1}: {2}", log, TypeName(typeid(*e)), e->what()) : log);
    Write(log);
}

void VemraLogger::LogRequest(const std::string& log) {
    Log::Warning(log);
    Write(log);
}

void VemraLogger::Write(const std::string& message) {
    try {
        if (_currentLogFile.empty())
            InitLogFile();
        Files::Append(_currentLogFile, Format("\n{0} {1}", TimeOfDayText(Clock::Now()), message));
    } catch (const std::exception&) {
        Log::Info("Write упал логгер, совсем все плохо");
    }
}

void VemraLogger::InitLogFile() {
    try {
        const std::string time =
            Strings::ReplaceAll(Strings::ReplaceAll(Clock::Now().ToSortableString(), ":", "_"), "-", "_");
        const std::string folder = Files::Combine(Application::DataFolder(), "logs");
        _currentLogFile = Files::Combine(folder, "books_" + time + ".log");
        StorageHelper::CreateFolderSafety(folder);
        Files::Write(_currentLogFile, "");
    } catch (const std::exception&) {
        Log::Info("InitLogFile упал логгер, совсем все плохо");
    }
}

} // namespace Fablekit
