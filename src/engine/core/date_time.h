#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace redoubt {

/// A signed duration, in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = 1000 * ticksPerMillisecond;
    static constexpr std::int64_t ticksPerMinute = 60 * ticksPerSecond;
    static constexpr std::int64_t ticksPerHour = 60 * ticksPerMinute;
    static constexpr std::int64_t ticksPerDay = 24 * ticksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    /// These throw `std::out_of_range` for a duration of more than about 14,000 years.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return ticks; }

    /// The components as a clock shows them: truncated, and each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / ticksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return In(ticksPerDay); }
    constexpr double TotalHours() const { return In(ticksPerHour); }
    constexpr double TotalMinutes() const { return In(ticksPerMinute); }
    constexpr double TotalSeconds() const { return In(ticksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(ticksPerMillisecond); }

    /// "[-][d.]hh:mm:ss", or by a pattern of d, h, m, s and f such as "hh\\:mm\\:ss".
    std::string ToString(std::string_view pattern = {}) const;

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr double In(std::int64_t unit) const {
        return static_cast<double>(ticks / unit) + static_cast<double>(ticks % unit) / static_cast<double>(unit);
    }

    std::int64_t ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A clock reading in the years 1 to 9999, and which clock it was read from. The default is 0001-01-01 00:00:00.
/// Comparison and subtraction ignore the kind. Whatever would leave the range throws `std::out_of_range`.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// The device's clock, as the engine reports it.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime MaxValue();

    /// Seconds since 1970; the result is UTC.
    static DateTime FromUnixSeconds(std::int64_t seconds);

    /// Reads "2027-01-04", "2027/1/4" or "01/04/2027" (month first), then optionally "12:30", "12:30:15.25" or
    /// "1:30 PM" after a blank or a T. A final "Z" or "+09:00" converts to local time. Throws `std::invalid_argument`.
    static DateTime Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Weekday DayOfWeek() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::ticksPerDay); }
    /// The same day at 00:00.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;

    DateTime WithKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }
    /// Each takes an unspecified reading to be of the other kind, and stops at the ends of the range.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// Whole seconds from 1970 to this reading, whatever its kind: the seconds as a double, truncated toward zero.
    std::int64_t ToUnixSeconds() const;

    /// By a pattern of yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, hh, h, mm, m, ss, s, f to fffffff, tt, K
    /// (the zone), 'quoted' and \escaped text; or one of the standard forms d, t, T, g, G (the default), s, u and o.
    std::string ToString(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace redoubt
