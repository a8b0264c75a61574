/*
 * Gives a test a runtime on virtual time and the means to wait for what it shows. Await advances
 * the driver in short steps until a condition holds; AwaitText and Tap rest on it. The log
 * listener parts faults from other lines, and faults nobody has taken fail the test when the
 * fixture is destroyed.
 */
#include "Support/RuntimeTest.h"

#include "Platform/Base/Log.h"
#include "Platform/Base/Random.h"
#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Scenes.h"
#include "Platform/Runtime/Template.h"

#include <filesystem>

namespace Fablekit {
namespace {

/// Long, so that a busy machine does not let game time run away from a request.
constexpr double RequestGrace = 20;
constexpr double LookInterval = 0.05;

bool AnyContains(const std::vector<std::string>& lines, const std::string& text) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return Strings::Contains(line, text); });
}

} // namespace

// mkdtemp writes over the six X in place, so `_path` then names the folder it made.
TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "fablekit-XXXXXX") {
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("Cannot create " + _path);
}

TempFolder::~TempFolder() { std::filesystem::remove_all(_path); }

RuntimeTest::RuntimeTest(int width, int height)
    : driver({.Title = "test", .DataFolder = temp / "data", .UserId = "reader", .Width = width, .Height = height}) {
    Random::Seed(1);
    driver.RequestGrace = RequestGrace;
    Log::SetListener([this](Log::Level level, const std::string& line) {
        (level == Log::Level::Fault ? _faults : _log).push_back(line);
    });
}

RuntimeTest::~RuntimeTest() {
    // The listener holds `this` and must go before the members are destroyed.
    Log::SetListener(nullptr);
    EXPECT_THAT(_faults, testing::IsEmpty());
}

SceneObject RuntimeTest::Make(const std::string& qml) {
    return Template::FromText("import QtQuick\nimport Fablekit\n" + qml).Instantiate(Scenes::Current());
}

bool RuntimeTest::Shows(const std::string& text) const { return AnyContains(driver.Look().Texts, text); }
bool RuntimeTest::Logged(const std::string& text) const { return AnyContains(_log, text); }

void RuntimeTest::AwaitText(const std::string& text, double limit) {
    Await([&] { return Shows(text); }, limit, "the text \"" + text + "\"");
}

void RuntimeTest::Tap(const std::string& nameOrText, double limit) {
    // A control that is still sliding in would move away between the press and the release.
    std::optional<Driver::Control> before;
    // Wants the control in two looks running, at most 2 pixels apart, x and y together: 100 then
    // 104 is still moving, 104 then 105 is at rest. The first look can only fill `before`, and a
    // control that vanishes starts the count over.
    const auto atRest = [&] {
        const auto now = driver.Find(nameOrText);
        const auto last = std::exchange(before, now);
        return now && last && std::abs(now->X - last->X) + std::abs(now->Y - last->Y) <= 2;
    };
    Await(atRest, limit, "the control \"" + nameOrText + "\"");
    driver.Tap(nameOrText);
}

std::string RuntimeTest::DescribeScreen() const {
    const Driver::Screen screen = driver.Look();
    std::string text = "texts: " + Strings::Join(screen.Texts, " | ") + "\ncontrols:";
    for (const Driver::Control& control : screen.Controls)
        text += " " + control.Name;
    return text;
}

void RuntimeTest::Await(const std::function<bool()>& condition, double limit, const std::string& what) {
    // The condition is checked before any waiting, so one that already holds costs no game time,
    // and it is checked again after the last wait before this gives up.
    for (double waited = 0; !condition(); waited += LookInterval) {
        if (waited >= limit)
            throw std::runtime_error("Waited in vain for " + what + "\n" + DescribeScreen());
        driver.Wait(LookInterval);
    }
}

} // namespace Fablekit
