/*
 * Converts between dates, Unix times and time spans, and writes spans as countdown texts. The text
 * methods share the two-digit helpers, which drop the sign, and differ in what they do with whole
 * hours and days. Conversions cut fractions off and do not round them.
 */
#include "Core/Helpers/DateTimeHelper.h"

#include "Platform/Base/Errors.h"
#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Clock.h"

namespace Fablekit {
namespace {

// The sign is dropped before padding, so 5 and -5 both give "05".
std::string TwoDigits(int number) { return Format(std::abs(number) < 10 ? "0{0}" : "{0}", std::abs(number)); }

std::string MinutesAndSeconds(TimeSpan span) { return TwoDigits(span.Minutes()) + ":" + TwoDigits(span.Seconds()); }

bool IsTimeOfDay(TimeSpan span) { return span.Hours() >= 0 && span.Minutes() >= 0 && span.Seconds() >= 0; }

} // namespace

DateTime DateTimeHelper::FromUnixTimeStampToDateTime(double unixTimeStamp) {
    return DateTime::UnixEpoch() + TimeSpan::FromSeconds(unixTimeStamp);
}

int64_t DateTimeHelper::TotalSeconds(DateTime dateTime) {
    // Integer division cuts toward zero: 1.9 seconds after the epoch gives 1, and 1.5 seconds
    // before it gives -1.
    return (dateTime - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond;
}

float DateTimeHelper::GetFloatTotalSeconds(DateTime dateTime) {
    // Milliseconds survive as a fraction: 00:01:30.250 gives 90.25. Late in the day a float can
    // only tell apart steps of about 0.008 seconds.
    return static_cast<float>(DateTimeToTimeSpan(dateTime).TotalSeconds());
}

TimeSpan DateTimeHelper::DateTimeToTimeSpan(std::optional<DateTime> dateTime) {
    // An absent date is read as a default DateTime.
    const int64_t ticks = dateTime.value_or(DateTime()).TimeOfDay().Ticks;
    return {ticks - ticks % TimeSpan::TicksPerMillisecond};
}

DateTime DateTimeHelper::ToNowDateWithTime(TimeSpan timeSpan) {
    if (!IsTimeOfDay(timeSpan))
        throw std::out_of_range("A negative span is not a time of day");
    // The first remainder drops whole days and the second takes off the fraction of a second: a
    // span of 1 day 02:03:04.5 becomes 02:03:04 today.
    return Clock::Now().Date() +
           TimeSpan{timeSpan.Ticks % TimeSpan::TicksPerDay - timeSpan.Ticks % TimeSpan::TicksPerSecond};
}

int64_t DateTimeHelper::ToUnixTime(const std::optional<std::string>& stringTime) {
    // An absent text counts as "0" and returns here, so the throw below is reached only with a
    // text to dereference.
    if (const auto seconds = Strings::ParseInt64(stringTime.value_or("0")))
        return *seconds;
    throw FormatError("\"" + *stringTime + "\" is not a Unix time");
}

std::string DateTimeHelper::ToStringHH_MM_SS(TimeSpan timeSpan) {
    return Format("{0}:{1}", timeSpan.Hours(), ToStringMM_SS(timeSpan));
}

std::string DateTimeHelper::ToStringMM_SS(TimeSpan timeSpan) {
    // The padded form would lose a minus sign, so a span with a negative part is written with
    // plain numbers.
    return IsTimeOfDay(timeSpan) ? MinutesAndSeconds(timeSpan)
                                 : Format("{0}:{1}", timeSpan.Minutes(), timeSpan.Seconds());
}

std::string DateTimeHelper::ToStringFullTime(TimeSpan timeSpan) {
    // Dividing the ticks gives total hours, so a day and two hours show as 26 and not 2.
    return Format("{0}:{1}", timeSpan.Ticks / TimeSpan::TicksPerHour, MinutesAndSeconds(timeSpan));
}

} // namespace Fablekit
