#pragma once

#include "Platform/Runtime/Driver.h"
#include "Platform/Runtime/SceneObject.h"

#include <gmock/gmock.h>

namespace Fablekit {

/// A folder that lasts as long as the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();

    std::string operator/(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

/// The runtime, offscreen on virtual time, with an empty data folder and no scene. An exception that reaches the
/// frame, or a warning from a template, fails the test unless the test takes it with `TakeFaults`.
class RuntimeTest : public testing::Test {
protected:
    explicit RuntimeTest(int width = 540, int height = 960);
    ~RuntimeTest() override;

    /// Instantiates a template's text; the imports of QtQuick and Fablekit are added.
    SceneObject Make(const std::string& qml);

    /// Whether a visible text contains this.
    bool Shows(const std::string& text) const;
    /// Both run frames until it is so, and fail the test with what is on the screen when it never is.
    void AwaitText(const std::string& text, double limit = 20);
    void Tap(const std::string& nameOrText, double limit = 20);
    std::string DescribeScreen() const;

    bool Logged(const std::string& text) const;
    std::vector<std::string> TakeFaults() { return std::exchange(_faults, {}); }

    TempFolder temp;
    Driver driver;

private:
    void Await(const std::function<bool()>& condition, double limit, const std::string& what);

    std::vector<std::string> _log;
    std::vector<std::string> _faults;
};

} // namespace Fablekit
