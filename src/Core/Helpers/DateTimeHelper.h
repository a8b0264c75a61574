#pragma once

#include "Platform/Base/DateTime.h"

namespace Fablekit {

/// Unix times and the texts of countdowns.
class DateTimeHelper {
public:
    /// UTC. Throws for a date outside the years 1 to 9999.
    static DateTime FromUnixTimeStampToDateTime(double unixTimeStamp);
    /// Whole seconds since 1970 on the date's own clock.
    static int64_t TotalSeconds(DateTime dateTime);
    /// The time of day in seconds.
    static float GetFloatTotalSeconds(DateTime dateTime);
    /// The time of day, to the millisecond.
    static TimeSpan DateTimeToTimeSpan(std::optional<DateTime> dateTime);
    /// Today with the span's hours, minutes and seconds. Throws for a negative one.
    static DateTime ToNowDateWithTime(TimeSpan timeSpan);
    static bool IsTimeZeroUnix(DateTime dateTime) { return dateTime == DateTime::UnixEpoch(); }
    /// Throws for a text that is not an integer.
    static int64_t ToUnixTime(const std::optional<std::string>& stringTime);

    /// "5:07:09"; days are dropped.
    static std::string ToStringHH_MM_SS(TimeSpan timeSpan);
    static std::string ToStringHH_MM_SS(DateTime dateTime) { return ToStringHH_MM_SS(dateTime.TimeOfDay()); }
    /// "07:09"; hours are dropped.
    static std::string ToStringMM_SS(TimeSpan timeSpan);
    /// "26:05:03".
    static std::string ToStringFullTime(TimeSpan timeSpan);
};

} // namespace Fablekit
