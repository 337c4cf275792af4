/*
 * Does calendar and clock arithmetic on a count of ticks since 0001-01-01 00:00:00. Calendar
 * fields are worked out from that count through std::chrono, whose days start at 1970, so
 * daysBefore1970 links the two scales. The DateTime constructors reject readings outside the
 * range, and both the arithmetic and the zone conversions build their results through them.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/core/time.h"

namespace redoubt {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t daysBefore1970 = 719'162;
constexpr std::int64_t daysBefore10000 = 3'652'059;
constexpr std::int64_t unixEpochTicks = daysBefore1970 * TimeSpan::ticksPerDay;
constexpr std::int64_t maxTicks = daysBefore10000 * TimeSpan::ticksPerDay - 1;

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("the date or time is out of range");
}

TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    // Half of what fits, so that the sum of two spans still does.
    constexpr double limit = 4.6e18;
    const auto unit = static_cast<double>(ticksPerUnit);
    // Negating "less than" also rejects NaN, for which that comparison is false.
    if (!(std::abs(count * unit) < limit)) ThrowOutOfRange();
    double whole = 0;
    // Whole units are multiplied as integers and only the fraction goes through a double, since
    // doubles skip some tick counts above 2^53, about 28 years. 1.5 seconds gives 10,000,000 +
    // 5,000,000 ticks.
    const double fraction = std::modf(count, &whole);
    return TimeSpan(static_cast<std::int64_t>(whole) * ticksPerUnit + std::llround(fraction * unit));
}

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::ticksPerDay - daysBefore1970));
}

/// How far the device's zone is ahead of UTC at a UTC moment.
std::int64_t ZoneOffset(std::int64_t utcTicks) {
    const std::time_t moment = (utcTicks - unixEpochTicks) / TimeSpan::ticksPerSecond;
    std::tm local{};
    return localtime_r(&moment, &local) ? local.tm_gmtoff * TimeSpan::ticksPerSecond : 0;
}

DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, maxTicks), kind);
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, ticksPerDay);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, ticksPerHour);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, ticksPerMinute);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, ticksPerSecond);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, ticksPerMillisecond);
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {
    if (ticks < 0 || ticks > maxTicks) ThrowOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The ints themselves are tested, because the chrono types hold only small numbers and may
    // turn a large int into a valid month or day. ok() then rejects days such as 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok()) ThrowOutOfRange();
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) ThrowOutOfRange();
    ticks = unixEpochTicks + chrono::sys_days(date).time_since_epoch().count() * TimeSpan::ticksPerDay +
            hour * TimeSpan::ticksPerHour + minute * TimeSpan::ticksPerMinute + second * TimeSpan::ticksPerSecond;
}

DateTime DateTime::UtcNow() {
    return FromUnixSeconds(0).AddSeconds(Time::UnixNow());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::MaxValue() {
    return DateTime(maxTicks);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime(unixEpochTicks, DateTimeKind::Utc).AddSeconds(static_cast<double>(seconds));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day()));
}

Weekday DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, and so does Weekday.
    return static_cast<Weekday>(chrono::weekday(CalendarDay(ticks)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
    // 120,000 months are 10,000 years, more than the whole range, so no valid result is lost and
    // the chrono arithmetic stays small.
    if (months < -120'000 || months > 120'000) ThrowOutOfRange();
    const chrono::year_month_day today = CalendarDay(ticks);
    const chrono::year_month month = today.year() / today.month() + chrono::months(months);
    // 31 January 2027 plus one month takes the smaller of 31 and 28, so 28 February. The move is
    // then made in days, which keeps the time of day and the kind.
    const chrono::year_month_day target = month / std::min(today.day(), (month / chrono::last).day());
    return AddDays(static_cast<double>((chrono::sys_days(target) - chrono::sys_days(today)).count()));
}

DateTime DateTime::ToLocalTime() const {
    return kind == DateTimeKind::Local ? *this : Clamped(ticks + ZoneOffset(ticks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    // The offset depends on the moment that is being sought, so start from an estimate of it.
    const std::int64_t estimate = ticks - ZoneOffset(ticks);
    // Say the zone goes from +1 to +2 at 01:00 UTC. For a local 01:30 the first lookup finds +2
    // and estimates 23:30 the day before; the offset there is +1, which gives the right 00:30.
    return Clamped(ticks - ZoneOffset(estimate), DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Taken as a double, so far from 1970 a reading just short of a whole second counts as that second.
    const double seconds = static_cast<double>(ticks - unixEpochTicks) / TimeSpan::ticksPerSecond;
    return static_cast<std::int64_t>(seconds);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Keeps the sum within 64 bits, as two values up to maxTicks still fit. A negative span needs
    // no test here: ticks is at least 0, and the constructor rejects a negative sum.
    if (span.Ticks() > maxTicks) ThrowOutOfRange();
    return DateTime(ticks + span.Ticks(), kind);
}

}  // namespace redoubt
