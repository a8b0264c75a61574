#pragma once

#include "Platform/Runtime/Driver.h"

namespace Fablekit {

/// Reads a story as a person would, by looking and tapping. Waits are in seconds of game time; one that runs out
/// throws, with what is on the screen.
class StoryReader {
public:
    using Goal = std::function<bool(const Driver::Screen&)>;

    virtual ~StoryReader() = default;

    /// Typed when the story asks for the hero's name.
    std::string HeroName = "Alex";
    /// The answer that is taken at a choice, or the last one where there are fewer.
    int Answer = 0;
    /// Told of each screen that has come to rest, before the tap that leaves it.
    std::function<void(const Driver::Screen&)> OnPage;

    static Goal TextShows(const std::string& part);
    static Goal ControlShows(const std::string& name);

    virtual Driver::Screen Look() = 0;
    virtual void Wait(double seconds) = 0;

    /// Waits without tapping.
    void Await(const Goal& goal, double limit = 30);
    /// Waits for the named control to come to rest, and taps it.
    void Tap(const std::string& name);

    void AcceptConsent();
    /// Waits until a story is open and its line has appeared.
    void AwaitStory();
    /// Taps through lines, choices, the name input and whatever else the story opens, and stops short of the goal's
    /// screen being left.
    void ReadUntil(const Goal& goal, double limit = 900);

protected:
    virtual void TapAt(int x, int y) = 0;
    virtual void Type(const std::string& text) = 0;

private:
    void Watch(const Goal& goal, double limit, const std::function<void(const Driver::Screen&)>& onRest);
    void GoOn(const Driver::Screen& screen);
};

/// Reads the app that runs in this process.
class DriverReader final : public StoryReader {
public:
    explicit DriverReader(Driver& driver) : _driver(driver) {}

    Driver::Screen Look() override { return _driver.Look(); }
    void Wait(double seconds) override { _driver.Wait(seconds); }

private:
    void TapAt(int x, int y) override { _driver.Tap(x, y); }
    void Type(const std::string& text) override { _driver.Type(text); }

    Driver& _driver;
};

} // namespace Fablekit
