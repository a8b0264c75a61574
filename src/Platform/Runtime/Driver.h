#pragma once

#include "Platform/Runtime/Application.h"

#include <memory>
#include <optional>
#include <vector>

namespace Fablekit {

class Session;

/// The runtime offscreen and on virtual time, with a finger and a pair of eyes. `fablekit-drive`, the tests and the
/// benchmark all run the app through it. Positions are window pixels from the top left. One a process.
class Driver {
public:
    static constexpr double FrameLength = 1.0 / 60;

    struct Control {
        std::string Name;
        std::string Text;
        int X = 0;
        int Y = 0;
    };

    struct Screen {
        /// Every visible text, without markup.
        std::vector<std::string> Texts;
        /// Those of them that do not fit their boxes.
        std::vector<std::string> CutTexts;
        /// The controls that a finger could reach now, and where.
        std::vector<Control> Controls;
    };

    explicit Driver(const RuntimeSettings& settings);
    ~Driver();

    /// The real time that a request gets to finish before game time moves on without it. Game time then runs no
    /// faster than real time until the request ends, so that a server that is merely slow is not outrun.
    double RequestGrace = 1;
    /// May tell how many requests the server is keeping back on purpose; those are neither waited for nor kept pace
    /// with.
    std::function<int()> HeldRequests;
    /// Told of every frame, also those inside a tap or a drag.
    Action AfterFrame;

    void RunFrame();
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when it still does not after `limit` seconds.
    bool WaitUntil(const std::function<bool()>& condition, double limit);

    Screen Look() const;
    /// A reachable control, by its name or else its text.
    std::optional<Control> Find(const std::string& nameOrText) const;

    void Press(int x, int y);
    void Release(int x, int y);
    void Tap(int x, int y);
    /// Throws when no such control can be reached.
    void Tap(const std::string& nameOrText);
    void Drag(int fromX, int fromY, int toX, int toY);
    /// Into the field that was tapped last. "\b" erases and "\n" confirms.
    void Type(const std::string& text);

    /// While the app is away no frames run, but the calendar moves on.
    void Pause();
    void Resume();

    /// Draws what has changed, as a window does after each frame. False when nothing had.
    bool Draw();
    /// Writes a PNG; throws when it cannot.
    void Shot(const std::string& path);

private:
    std::unique_ptr<Session> _session;
};

} // namespace Fablekit
