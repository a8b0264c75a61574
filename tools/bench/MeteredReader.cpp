/*
 * Drives the app through `Driver` and charges processor time to frames. The driver calls
 * `EndFrame` after each frame, which draws and books the time since the previous frame ended,
 * while time spent in `Look` is taken off the clock.
 */
#include "MeteredReader.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace Fablekit {

double CpuMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double MeteredReader::Frames::Percentile(double share) const {
    if (Drawn.empty())
        throw std::runtime_error("No frame was drawn");
    std::vector<double> sorted = Drawn;
    std::ranges::sort(sorted);
    // Nearest rank: for 5 frames and a share of 0.5, 2.5 rounds up to the 3rd smallest. The share
    // must be above 0, or the index would be -1.
    return sorted[std::lround(std::ceil(share * std::ssize(sorted))) - 1];
}

MeteredReader::MeteredReader(Driver& driver) : _driver(driver) {
    _driver.AfterFrame = [this] { EndFrame(); };
}

// The callback holds `this`, so it must not outlive the reader.
MeteredReader::~MeteredReader() { _driver.AfterFrame = nullptr; }

Driver::Screen MeteredReader::Look() {
    const double start = CpuMilliseconds();
    Driver::Screen screen = _driver.Look();
    _looking += CpuMilliseconds() - start;
    return screen;
}

void MeteredReader::Wait(double seconds) { _driver.Wait(seconds); }
void MeteredReader::Drag(int fromX, int fromY, int toX, int toY) { _driver.Drag(fromX, fromY, toX, toY); }
void MeteredReader::TapAt(int x, int y) { _driver.Tap(x, y); }
void MeteredReader::Type(const std::string& text) { _driver.Type(text); }

void MeteredReader::EndFrame() {
    Frames& frames = !Measures || Measures() ? _frames : _others;
    // Drawing comes before the clock is read, so its cost belongs to this frame.
    const bool drew = frames.Count++ % FramesPerDraw == 0 && _driver.Draw();
    const double now = AppMilliseconds();
    const double cost = now - std::exchange(_frameStart, now);
    frames.Total += cost;
    if (drew)
        frames.Drawn.push_back(cost);
}

} // namespace Fablekit
