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

    /// The text with the values of the keys that identify the player or a device masked, as every line of the logs
    /// and of the crash reports has them.
    static std::string WithoutIdentity(std::string text);

private:
    static void Write(const std::string& message);
    static void InitLogFile();

    static inline std::string _currentLogFile;
};

} // namespace Fablekit
