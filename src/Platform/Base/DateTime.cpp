#include "Platform/Base/DateTime.h"

#include <QDateTime>

#include <cmath>
#include <ctime>
#include <stdexcept>

namespace Fablekit {
namespace {

constexpr int64_t EpochTicks = 719'162 * TimeSpan::TicksPerDay;
constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
constexpr int DateLength = 10;

int64_t UnixMilliseconds(int64_t ticks) {
    return ticks / TimeSpan::TicksPerMillisecond - EpochTicks / TimeSpan::TicksPerMillisecond;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    if (!(std::abs(seconds) <= TimeSpan{MaxTicks}.TotalSeconds()))
        throw std::out_of_range("The time span is too long");
    return {std::llround(seconds * 1000) * TicksPerMillisecond};
}

DateTime::DateTime(int64_t ticks) : _ticks(ticks) {
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("The date is out of range");
}

DateTime DateTime::UnixEpoch() { return DateTime(EpochTicks); }

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    QString iso = QString::fromStdString(text).trimmed();
    if (iso.size() > DateLength && iso[DateLength] == ' ')
        iso[DateLength] = 'T';
    iso.remove(' ');
    const QString time = iso.mid(DateLength);
    const bool hasOffset = time.endsWith('Z', Qt::CaseInsensitive) || time.contains('+') || time.contains('-');
    if (!hasOffset)
        iso += time.isEmpty() ? "T00:00Z" : "Z";
    const QDateTime parsed = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    try {
        const DateTime date(EpochTicks + parsed.toMSecsSinceEpoch() * TimeSpan::TicksPerMillisecond);
        return hasOffset ? date.ToLocalTime() : date;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

DateTime DateTime::ToLocalTime() const {
    const std::time_t seconds = UnixMilliseconds(_ticks) / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return *this + TimeSpan{local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

std::string DateTime::ToSortableString() const {
    return QDateTime::fromMSecsSinceEpoch(UnixMilliseconds(_ticks), Qt::UTC)
        .toString("yyyy-MM-ddTHH:mm:ss")
        .toStdString();
}

} // namespace Fablekit
