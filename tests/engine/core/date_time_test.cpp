/*
 * Pins down the calendar arithmetic, parsing and time zone handling of DateTime, mostly at the
 * edges of its range.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/time.h"
#include "engine/engine.h"

namespace redoubt {
namespace {

TEST(DateTime, CountsUnixSecondsTowardZeroOverItsWholeRange) {
    EXPECT_EQ(DateTime().ToUnixSeconds(), -62'135'596'800);
    EXPECT_EQ(DateTime::FromUnixSeconds(-62'135'596'800), DateTime());
    EXPECT_EQ(DateTime::FromUnixSeconds(253'402'300'799).ToString("s"), "9999-12-31T23:59:59");
    // Half a second before 1970 is -0.5, which becomes 0; rounding down would give -1.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59).AddSeconds(0.5).ToUnixSeconds(), 0);
    // The seconds are a double: one tick past year 1 is too fine for it and rounds back onto the second.
    EXPECT_EQ(DateTime(DateTime().Ticks() + 1, DateTimeKind::Utc).ToUnixSeconds(), -62'135'596'800);
    // The first two lie one second beyond either end; the extremes would overflow if they were
    // multiplied into ticks before the range check.
    for (const std::int64_t outside : {-62'135'596'801L, 253'402'300'800L, INT64_MAX, INT64_MIN}) {
        EXPECT_THROW(DateTime::FromUnixSeconds(outside), std::out_of_range);
    }
}

TEST(DateTime, AMonthLaterStopsAtTheMonthsLastDay) {
    // 31 January moves to 29 February in a leap year, and the hour stays.
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
}

TEST(DateTime, ParsesTheUsualFormsAndNothingElse) {
    // The form with slashes and the year last is read month first.
    for (const char* text : {"2027-01-04T13:05:00", " 2027/1/4 13:05 ", "01/04/2027 1:05 PM"}) {
        EXPECT_EQ(DateTime::Parse(text), DateTime(2027, 1, 4, 13, 5)) << text;
    }
    for (const char* text : {"", "2027-02-29", "2027-01-04 24:00", "2027-01-04x", "2027-01", "2027-01-04T"}) {
        EXPECT_THROW(DateTime::Parse(text), std::invalid_argument) << text;
    }
}

TEST(DateTime, FollowsTheEngineClockAndTheDevicesZone) {
    Engine engine;
    // One hour ahead of UTC in winter, two in summer. Noon UTC in July is thus 14:00, and 09:00 at
    // +09:00 in January is midnight UTC, shown as 01:00.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    Time::SetVirtualClock(static_cast<double>(DateTime(2027, 7, 1, 12).ToUnixSeconds()));
    EXPECT_EQ(DateTime::Now().ToString("HH:mm K"), "14:00 +02:00");
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
    EXPECT_EQ(DateTime::Parse("2027-01-04T09:00:00+09:00").ToString("HH:mm K"), "01:00 +01:00");
    // Later cases in the same process must not inherit this zone, and the C library notices the
    // change at tzset.
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace redoubt
