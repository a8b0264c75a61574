#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace Fablekit {

/// A signed duration in ticks of 100 ns. Its components carry its sign.
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t Ticks = 0;

    /// Rounded to the millisecond. Throws for a length that does not fit.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(Ticks / TicksPerMillisecond % 1000); }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
};

/// A reading of a clock, in ticks since 0001-01-01 00:00, which is also its default and minimum value.
/// Whether that clock is local or UTC is up to whoever holds it. `Clock` gives the present.
class DateTime {
public:
    DateTime() = default;
    /// Throws `std::out_of_range` outside the years 1 to 9999, as adding a span does.
    explicit DateTime(int64_t ticks);

    static DateTime UnixEpoch();
    /// Reads ISO 8601, with "T" or a blank. A text with an offset or "Z" becomes local time; any other is taken as
    /// written.
    static std::optional<DateTime> Parse(const std::string& text);

    int64_t Ticks() const { return _ticks; }
    TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::TicksPerDay}; }
    DateTime Date() const { return *this - TimeOfDay(); }
    /// Takes this as a UTC time.
    DateTime ToLocalTime() const;
    /// As in "2024-05-01T13:07:45".
    std::string ToSortableString() const;

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks); }
    DateTime operator-(TimeSpan span) const { return DateTime(_ticks - span.Ticks); }
    TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }

private:
    int64_t _ticks = 0;
};

} // namespace Fablekit
