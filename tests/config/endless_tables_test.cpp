
/*
 * Checks the rules of the endless modes: weekly rotation, unit filters, wave loops and the growth
 * of waves. The fixture loads one rules row before each test, and the tests query it directly or
 * pass it to the spawn tables. Those combine it with the configured waves and the initial steps,
 * so all three must be filled before sizes are calculated. The weekly test also sets the season
 * start and the clock, which the table reads when it is asked for the current week.
 */
#include "config/table_test.h"
#include "config/tables/endless_general_config.h"
#include "config/tables/endless_spawn_configs.h"
#include "config/tables/weekly_configs.h"

namespace redoubt {
namespace {

using enum ObjectIndex;

// The base class is constructed first, so Fill can already be used to initialise the member. The
// row is a raw string because one of its cells, "tank_01,jeep", needs quotes around its comma.
class EndlessTables : public TableTest {
protected:
    /// Waves 6 to 10 loop from wave 10 and repeat from wave 30. Sizes grow from wave 8, and from wave 15 the loop sets
    /// the tanks'.
    const EndlessGeneralConfigItem& rules =
        *Fill<RandomModeGeneralConfig>({R"(1,all_tank,2,"tank_01,jeep",1.5,all,0.25,10,6,10,0,9,9,10,2,0)" +
                                        Slots(4, "0,0,0") + ",all_except_tank_05" + Slots(4, "0,0") + ",3,0" +
                                        Slots(3, "none,7") + ",0" + Slots(3, "none,7") + ",15,tank_01,20,3,100,8,30"})
             .GetConfig(LeaderboardType::random_mode_ranking_1);
};

TEST_F(EndlessTables, WeeksRotateAlsoBeforeTheSeason) {
    const DateTime start(2027, 1, 4);
    struct Case {
        double days;
        int week;
    };
    // Whole weeks are cut toward zero and then wrapped. Day 10 is one full week in, so week 2, and
    // day 21 wraps to week 1. Day -6 is still zero weeks away and gives week 1, while day -7 is
    // one week back and gives week 3.
    for (auto [days, week] :
         {Case{0, 1}, {6.9, 1}, {10, 2}, {14, 3}, {21, 1}, {-6, 1}, {-7, 3}, {-14, 2}, {-21, 1}, {-28, 3}}) {
        EXPECT_EQ(WeekOfRotation(start, start.AddDays(days), false, 3), week) << days;
    }

    const auto& weekly = Fill<InfiniteModeStageWeeklyConfig>({"1,1,2,3,4,5,6,7", "2,9,8,7,6,5,4,3"});
    GameClock::Seasons().infiniteMode = start;
    GameClock::SetSource([] { return DateTime(2027, 1, 12, 15, 30); });
    // January 12 is eight days after the start, so week 2 applies. In its row 8 is the second map,
    // at index 1 counted from 0.
    EXPECT_EQ(weekly.GetCurrentWeekCfg()->GetIndexOfMap(8), 1);
    EXPECT_EQ(weekly.GetNumberWeek(true), 1);
    // The second week ends 14 days after January 4, at midnight, whatever the time of day now.
    EXPECT_EQ(weekly.GetTimeResetLeardboard(), DateTime(2027, 1, 18));
}

TEST_F(EndlessTables, FiltersSelectUnitsAndTheirFactorsMultiply) {
    // tank_01 matches both all_tank and the quoted list, so it gets 2 * 1.5 = 3. A unit that no
    // filter names keeps the factor 1.
    for (auto [unit, factor] : {std::pair{tank_01, 3.0}, {tank_05, 2.0}, {jeep, 1.5}, {truck, 1.0}})
        EXPECT_EQ(rules.GetInscreaseHpInitValue(unit), factor);
    EXPECT_FALSE(rules.IsApplyIncreaseHpInit(truck));
    EXPECT_FALSE(rules.IsApplyIncreaseHpInitDependWave(jeep));
    EXPECT_TRUE(rules.IsApplyIncreaseMoveSpeed(tank_04));
    EXPECT_FALSE(rules.IsApplyIncreaseMoveSpeed(tank_05));
    EXPECT_EQ(rules.inscreaseHps.size(), 1u);

    struct Case {
        const char* filter;
        ObjectIndex unit;
        bool applies;
    };
    // Names must match exactly: a space after the comma or a capital letter prevents a match, and
    // a number does not stand for a unit. An unknown name reads as none and therefore matches the
    // unit none.
    for (auto [filter, unit, applies] : {Case{"jeep,tank_02", tank_02, true},
                                         {"jeep, tank_02", tank_02, false},
                                         {"Jeep", jeep, false},
                                         {"tank_01,9", tank_01, true},
                                         {"9", static_cast<ObjectIndex>(9), false},
                                         {"nothing", none, true}}) {
        EXPECT_EQ(EndlessGeneralConfigItem::IsApply(filter, unit), applies) << filter;
    }
}

TEST_F(EndlessTables, TheLoopSetsTheCountsOfTheUnitsItListsByNameOrNumber) {
    EndlessGeneralConfigItem loop;
    loop.unit_used_to_adjust_number_for_cycle_loop = "tank_05, 38";
    EXPECT_TRUE(loop.IsAdjustAmountUnit_2(tank_05));
    EXPECT_TRUE(loop.IsAdjustAmountUnit_2(jeep));
    EXPECT_FALSE(loop.IsAdjustAmountUnit_2(tank_01));
    // The same text that the loop list accepts does not match here, because this filter takes
    // neither the space nor the number 38 for jeep.
    EXPECT_FALSE(EndlessGeneralConfigItem::IsApply(loop.unit_used_to_adjust_number_for_cycle_loop, jeep));
}

TEST_F(EndlessTables, WavesFallIntoLoopsUntilTheyRepeat) {
    struct Case {
        int wave, loop, replays;
        bool saved;
    };
    // Loops are five waves long, so wave 24 is in loop (24 - 10) / 5 + 1 = 3. From wave 30 on,
    // waves 25 to 29 are played again: 34 replays 29 and 35 starts over at 25. The loop number
    // follows the replayed wave and stays at 4.
    for (auto [wave, loop, replays, saved] : {Case{9, 0, 9, false},
                                              {10, 1, 10, false},
                                              {14, 1, 14, false},
                                              {24, 3, 24, false},
                                              {25, 4, 25, true},
                                              {30, 4, 25, false},
                                              {34, 4, 29, false},
                                              {35, 4, 25, false}}) {
        EXPECT_EQ(rules.GetAmountLoopFromWave(wave), loop) << wave;
        EXPECT_EQ(rules.GetWaveRepeat(wave), replays) << wave;
        EXPECT_EQ(rules.IsWaveSaveToRepeat(wave), saved) << wave;
    }
}

TEST_F(EndlessTables, AWaveGrowsFromItsLastConfiguredSize) {
    const std::string unused = Slots(4, "none,0,9,0,0") + ",output";
    const auto& row = *Fill<RandomModeEnemySpawnOrderConfig>(
                           {"3,1,jeep,4,1,0,1,tank_01,2,2,0,3" + unused, "3,2,jeep,6,1,0,0.5,jeep,1,1,0,2" + unused})
                           .GetStage(3);
    Fill<RandomModeEnemySpawnInitConfig>({"3,jeep,50,2,1,0,1", "3,tank_01,50,1,1,0,1"});
    EXPECT_EQ(row.AmountLine(), 2);
    // Taken from the last wave that has the unit: wave 2 for the jeep, and wave 1 for the tank in
    // the next check.
    EXPECT_EQ(row.GetAmountUnitLast(jeep), 6);
    EXPECT_EQ(row.GetDelayTimeLast(tank_01), 3);
    EXPECT_EQ(row.GetAmountUnitLast(truck), 0);

    struct Case {
        int wave, loop, enemies;
    };
    // Wave 7 keeps the table's sizes. From wave 8 each unit grows from its last size: jeep 6 + 3 *
    // 2 = 12, tank 2 + 1 * 1 = 3. From wave 15 the loop's own numbers replace the tank's growth,
    // while the jeep stays at 12.
    for (auto [wave, loop, enemies] : {Case{7, 0, 4 + 2}, {8, 0, 12 + 3}, {20, 3, 12 + 23}, {24, 3, 12 + 123}}) {
        EXPECT_EQ(row.GetWave(1)->GetAmountAllEnemy(rules, 3, {{jeep, 3}, {tank_01, 1}}, wave, loop,
                                                    {{jeep, 6}, {tank_01, 2}}),
                  enemies)
            << wave;
    }
    // The initial table has rows for 3 only, so asking for 4 throws instead of assuming no growth.
    EXPECT_THROW(row.GetWave(1)->GetAmountAllEnemy(rules, 4, {}, 8, 0, {}), std::out_of_range);
}

}  // namespace
}  // namespace redoubt
