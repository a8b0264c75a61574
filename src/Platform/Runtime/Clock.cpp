/*
 * Keeps game time, which moves by whole frames, apart from the calendar, which follows the system
 * clock until it is first advanced by hand.
 */
#include "Platform/Runtime/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace Fablekit::Clock {
namespace {

double gameTime = 0;
double frameLength = 0;
/// 0 while the calendar is the real one.
std::atomic<int64_t> virtualTicks = 0;

} // namespace

double Time() { return gameTime; }
float DeltaTime() { return static_cast<float>(frameLength); }

DateTime UtcNow() {
    if (const int64_t ticks = virtualTicks)
        return DateTime(ticks);
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

DateTime Now() { return UtcNow().ToLocalTime(); }

void Advance(double seconds) {
    frameLength = seconds;
    gameTime += seconds;
}

// Starts from whatever the calendar shows, so a first call with 0 freezes it at the present real
// time. Rounding to the nearest tick keeps each step's error within half a tick.
void AdvanceVirtualCalendar(double seconds) {
    virtualTicks = UtcNow().Ticks() + std::llround(seconds * TimeSpan::TicksPerSecond);
}

} // namespace Fablekit::Clock
