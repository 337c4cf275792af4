#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/date_time.h"

/// Unix time, and the boundaries of the daily and weekly resets. Each boundary keeps the kind of its argument.
namespace redoubt::StaticUtils {

/// The clock reading counts as UTC whatever its kind; a fraction of a second is dropped toward zero.
std::int64_t DateTimeToUnixEpoch(DateTime time);
/// Throws `std::out_of_range` outside the years 1 to 9999.
DateTime UnixEpochToDateTime(std::int64_t seconds);

/// Sixty seconds later, not the start of a minute.
DateTime NextMinute(DateTime time);
DateTime BeginToday(DateTime time);
DateTime NextDay(DateTime time);
/// The first Monday 00:00 after the start of this day.
DateTime NextWeek(DateTime time);
DateTime NextMonth(DateTime time);
/// The first moment after `time` at which the clock shows `hourInDay`, such as "18:30".
DateTime NextTime(DateTime time, std::string_view hourInDay);

}  // namespace redoubt::StaticUtils
