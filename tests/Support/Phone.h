#pragma once

#include "Platform/Base/Strings.h"
#include "Support/RuntimeTest.h"
#include "Support/TestServer.h"

#include <csignal>
#include <fstream>
#include <random>

namespace Fablekit {

/// A whole number from the environment, for runs longer than the usual ones.
int FromEnvironment(const char* name, int fallback);
/// Counts from FABLEKIT_SEED, or 1. FABLEKIT_RUNS replaces `runs`.
void ForEachSeed(int runs, const std::function<void(int)>& run);

/// One launch of the app and its server, worked through the driver's commands, which are kept for a replay.
class Sitting {
public:
    using Goal = std::function<bool(const Driver::Screen&)>;
    /// Each stands for every control whose name ends in it. The first that is within reach is taken.
    using Ways = std::vector<std::string>;

    /// Through messages, the consent prompt and whatever a story opens, taking the free answers.
    static const Ways Onward;
    /// As `Onward`, with `first` before and `last` after.
    static Ways OnwardWith(Ways first, const Ways& last = {});
    static const Driver::Control* FindWay(const Driver::Screen& screen, const Ways& ways);
    static Goal Offers(const std::string& ending);

    Sitting(const std::string& folder, int seed);
    ~Sitting();

    /// Starts the app, once `server` is set up.
    void Launch();
    /// Throws when an exception reaches the frame or a template complains.
    void Send(const std::string& command);
    Driver::Screen Look() const { return _driver.Look(); }
    void Draw() { _driver.Draw(); }
    void Tap(const Driver::Control& control) { Send(Format("tap {0} {1}", control.X, control.Y)); }

    /// Taps along the ways until the goal is met; false when it is not after `limit` seconds of game time.
    bool TryPursue(const Goal& goal, const Ways& ways, double limit);
    /// Throws instead.
    void Pursue(const std::string& what, const Goal& goal, const Ways& ways = Onward, double limit = 300);

    /// Seeded dice of the test's own: from 0 up to but not including `end`.
    int Roll(size_t end) { return static_cast<int>(_dice() % end); }
    template <class Item> Item Pick(const std::vector<Item>& items) { return items[Roll(items.size())]; }

    /// Whether an expectation has failed in this launch.
    bool HasFailed() const;
    std::string DescribeScreen() const;
    /// A file in which a launch can leave something for the test or for a later launch.
    std::string NotePath() const { return _folder + "/note"; }

private:
    std::string _folder;
    int _earlierFailures;
    std::mt19937 _dice;
    std::ofstream _script;
    std::vector<std::string> _faults;
    Driver _driver;

public:
    TestServer server;
};

/// The data of an app and its server over several launches. Each launch is a fork of the test's process, in which no
/// runtime may be open. One that fails, crashes or spins fails the test, and prints how to replay it.
class Phone {
public:
    /// `settings` are members of the server's "settings.json".
    explicit Phone(int seed, const std::string& settings = "{}");

    using Play = std::function<void(Sitting&)>;

    /// Both answer whether it went well.
    bool Run(const Play& play) { return Fork(play, 0); }
    bool RunUntilKilled(const Play& play) { return Fork(play, SIGKILL); }
    /// What was written to `Sitting::NotePath`.
    std::string Note() const;

private:
    bool Fork(const Play& play, int expectedStatus);
    [[noreturn]] void PlayAndExit(const Play& play);
    std::string KeepForReplay() const;

    int _seed;
    TempFolder _temp;
};

} // namespace Fablekit
