#include "framework/utils/calendar.h"

#include <stdexcept>

#include "engine/core/text_tools.h"
#include "framework/utils/parsing.h"

namespace redoubt::StaticUtils {

std::int64_t DateTimeToUnixEpoch(DateTime time) {
    return time.ToUnixSeconds();
}

DateTime UnixEpochToDateTime(std::int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds);
}

DateTime NextMinute(DateTime time) {
    return time.AddMinutes(1);
}

DateTime BeginToday(DateTime time) {
    return time.Date();
}

DateTime NextDay(DateTime time) {
    return BeginToday(time).AddDays(1);
}

DateTime NextWeek(DateTime time) {
    const int daysSinceMonday = (static_cast<int>(time.DayOfWeek()) + 6) % 7;
    return BeginToday(time).AddDays(7 - daysSinceMonday);
}

DateTime NextMonth(DateTime time) {
    return BeginToday(time).AddDays(1 - time.Day()).AddMonths(1);
}

DateTime NextTime(DateTime time, std::string_view hourInDay) {
    const std::vector<std::string> pieces = SplitText(hourInDay, ':');
    if (pieces.size() < 2) throw std::invalid_argument('"' + std::string(hourInDay) + "\" is not a time of day");
    const DateTime today = BeginToday(time).AddHours(StringToInt(pieces[0])).AddMinutes(StringToInt(pieces[1]));
    return time < today ? today : today.AddDays(1);
}

}  // namespace redoubt::StaticUtils
