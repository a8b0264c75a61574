#pragma once

#include <cstdio>
#include <string>

namespace Fablekit {

/// The story core's own logging interface.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void LogInfo(const std::string& log) = 0;
    virtual void LogWarning(const std::string& log) = 0;
};

/// Writes information to standard output and drops warnings.
class ConsoleLogger final : public ILogger {
public:
    void LogInfo(const std::string& log) override { std::puts(log.c_str()); }
    void LogWarning(const std::string&) override {}
};

} // namespace Fablekit
