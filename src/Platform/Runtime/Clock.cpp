#include "Platform/Runtime/Clock.h"

#include <chrono>
#include <cmath>

namespace Fablekit::Clock {
namespace {

double gameTime = 0;
double frameLength = 0;
std::optional<DateTime> virtualUtc;

} // namespace

double Time() { return gameTime; }
float DeltaTime() { return static_cast<float>(frameLength); }

DateTime UtcNow() {
    if (virtualUtc)
        return *virtualUtc;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

DateTime Now() { return UtcNow().ToLocalTime(); }

void Advance(double seconds) {
    frameLength = seconds;
    gameTime += seconds;
}

void AdvanceVirtualCalendar(double seconds) {
    virtualUtc = UtcNow() + TimeSpan{std::llround(seconds * TimeSpan::TicksPerSecond)};
}

} // namespace Fablekit::Clock
