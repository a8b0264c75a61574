#pragma once

#include "Platform/Base/DateTime.h"

/// The app's one clock. In the driver and in tests it is virtual and moves only as frames are run.
namespace Fablekit::Clock {

constexpr float FixedDeltaTime = 0.02f;

/// Seconds of frames since launch. It stands still while the app is paused.
double Time();
/// The length of the present frame.
float DeltaTime();
/// Unlike the rest, this may be read from any thread.
DateTime UtcNow();
/// Local time.
DateTime Now();

/// For the runtime: begins a frame.
void Advance(double seconds);
/// For the driver: from the first call on, the calendar moves only through this function.
void AdvanceVirtualCalendar(double seconds);

} // namespace Fablekit::Clock
