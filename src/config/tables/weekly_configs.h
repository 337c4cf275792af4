#pragma once

#include <array>

#include "config/base_config.h"
#include "config/game_clock.h"
#include "framework/utils/searching.h"

namespace redoubt {

/// The week, from 1, of a rotation of `weekCount` weeks that began at `seasonStart`.
int WeekOfRotation(DateTime seasonStart, DateTime now, bool isNextWeek, int weekCount);

/// The maps that an endless mode offers in one week. A map's position is its slot, and so its leaderboard.
template <int mapCount>
struct WeeklyMaps : BaseConfigItem {
    static constexpr int COUNT_MAP = mapCount;

    void ReadOrWrite(IFileStream& stream) override {
        stream.ReadOrWriteInt(week);
        for (int& map : maps) stream.ReadOrWriteInt(map);
    }

    /// The map's slot, or -1.
    int GetIndexOfMap(int map) const { return StaticUtils::IndexOf(maps, map); }

    int week = 0;
    std::array<int, COUNT_MAP> maps{};
};

/// Week 1 begins at the mode's season start; after the last row the rotation begins again.
template <class Row>
class WeeklyRotation : public BaseConfig<Row> {
public:
    int CountAmountWeek() const { return this->Count(); }
    /// The week that the game clock is in, or will be in seven days from now.
    int GetNumberWeek(bool isNextWeek = false) const {
        return WeekOfRotation(SeasonStart(), GameClock::UtcNow(), isNextWeek, CountAmountWeek());
    }
    const Row* GetWeekCfg(int week) const { return this->First(&Row::week, week); }
    const Row* GetCurrentWeekCfg() const { return GetWeekCfg(GetNumberWeek()); }

private:
    virtual DateTime SeasonStart() const = 0;
};

struct InfiniteModeStageWeeklyConfigItem : WeeklyMaps<7> {};
struct RandomModeStageWeeklyConfigItem : WeeklyMaps<1> {};

class InfiniteModeStageWeeklyConfig : public WeeklyRotation<InfiniteModeStageWeeklyConfigItem> {
public:
    /// When this week's leaderboard round ends: a reading in UTC, of no kind.
    DateTime GetTimeResetLeardboard() const;

private:
    DateTime SeasonStart() const override { return GameClock::Seasons().infiniteMode; }
};

class RandomModeStageWeeklyConfig : public WeeklyRotation<RandomModeStageWeeklyConfigItem> {
    DateTime SeasonStart() const override { return GameClock::Seasons().randomMode; }
};

}  // namespace redoubt
