#pragma once

#include "Platform/Runtime/Application.h"

#include <QGuiApplication>

namespace Fablekit {

/// Holds the runtime open: Qt, the data folder, the log and the preferences. The stage is opened inside it.
class Session {
public:
    Session(const RuntimeSettings& settings, bool offscreen);
    ~Session();

private:
    int _argumentCount = 1;
    std::string _programName;
    char* _arguments[2] = {};
    std::unique_ptr<QGuiApplication> _qt;
};

} // namespace Fablekit
