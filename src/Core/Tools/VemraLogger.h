#pragma once

#include <exception>
#include <string>

namespace Fablekit {

/// The app's logger. Each line goes to the runtime's log and to this run's file in "logs" of the data folder.
class VemraLogger {
public:
    /// Gates everything but `LogRequest`.
    static inline bool EnabledLogs = false;

    static void Log(const std::string& log);
    static void LogWarning(const std::string& log);
    static void LogError(const std::string& log, const std::exception* e = nullptr);
    static void LogError(const std::string& log, const std::exception& e) { LogError(log, &e); }
    static void LogRequest(const std::string& log);

private:
    static void Write(const std::string& message);
    static void InitLogFile();

    static inline std::string _currentLogFile;
};

} // namespace Fablekit
