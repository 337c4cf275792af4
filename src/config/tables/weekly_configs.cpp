#include "config/tables/weekly_configs.h"

namespace redoubt {

namespace {

constexpr int daysPerWeek = 7;

}  // namespace

int WeekOfRotation(DateTime seasonStart, DateTime now, bool isNextWeek, int weekCount) {
    const int days = (now - seasonStart).Days() + (isNextWeek ? daysPerWeek : 0);
    const int week = days / daysPerWeek + 1;
    if (weekCount <= 0) return week;

    // A clock that is set before the season gives a negative remainder, and must still find a row.
    const int remainder = week % weekCount;
    return remainder > 0 ? remainder : remainder + weekCount;
}

DateTime InfiniteModeStageWeeklyConfig::GetTimeResetLeardboard() const {
    const DateTime start = SeasonStart();
    const DateTime now = GameClock::UtcNow();
    const DateTime lastDay = now.AddDays(daysPerWeek - (now - start).Days() % daysPerWeek);
    return DateTime(lastDay.Year(), lastDay.Month(), lastDay.Day(), start.Hour(), start.Minute(), start.Second());
}

}  // namespace redoubt
