/*
 * Plays the endless mode's wave rules on small tables and compares each wave's unit numbers,
 * delays, hit points and speeds with values worked out by hand. The fixture fills the tables, a
 * test changes a few rules, and Play hands them to EndlessWaves and walks the waves in order.
 * Growth depends on how many waves and loops have gone by, so values are read between BeginWave
 * and CountAppearances, before the wave itself is counted.
 */
#include "battle/modes/endless/endless_waves.h"

#include <gmock/gmock.h>

#include "config/config_manager.h"
#include "config/tables/enemy_config.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

/// Three rows of jeeps, 2, 3 and 4 strong, of which the last two repeat. Loops begin at the displayed waves 4, 6, 8 ...
struct EndlessRun : testing::Test {
    EndlessRun() {
        rules.cycle_loop_start_from_wave = 4;
        rules.wave_used_to_repeat_for_next_wave_min = 2;
        rules.wave_used_to_repeat_for_next_wave_max = 3;
        // Far beyond the waves played here, so the cycle loop's own numbers stay out until a test
        // lowers this.
        rules.wave_used_to_adjust_number_for_cycle_loop = 1000;
        for (int wave = 1; wave <= 3; ++wave) {
            order.waveObjects.emplace_back().wave = wave;
            // Row 1 has 2 jeeps, row 2 has 3 and row 3 has 4. The final 2 is the spawn delay that
            // comes back while the table's values apply.
            order.waveObjects.back().lGroupHaveEnemy = {{ObjectIndex::jeep, wave + 1, 1, 0, 2}};
        }
        auto& init = inits.init_objects.emplace_back();
        init.unit_type = jeep.index = ObjectIndex::jeep;
        init.unit_num_init = 100;
        init.unit_num_add = 10;
        init.spawn_enemy_delay_time_init = 5;
        init.spawn_enemy_delay_time_decrease = 0.5F;
        init.spawn_enemy_delay_time_min = 0.75F;
        jeep.hp_init = 100;
        jeep.move_speed = 1;
    }

    /// What `read` gives in each of the first waves.
    template <class Read>
    auto Play(int count, Read read) {
        // Handing over the tables and resetting on each call lets a test change rules and play
        // again from the first wave.
        waves.SetTables(rules, order, inits);
        waves.Reset();
        std::vector<decltype(read(EndlessWaves::Group{}))> seen;
        for (int row = 1; std::ssize(seen) < count;) {
            waves.BeginWave();
            seen.push_back(read(waves.GroupsOf(row).front()));
            waves.CountAppearances(row, 1);
            // Rows run 1, 2, 3 and then 2, 3, 2, 3, so the displayed wave keeps rising while the
            // row repeats.
            row = row < waves.LastConfigWave() ? row + 1 : waves.FirstRepeatedWave();
            waves.NextLoopWave();
        }
        return seen;
    }

    auto Numbers(int count) {
        return Play(count, [this](const auto& group) { return waves.GetUnitNum(group); });
    }
    auto Hp(int count) {
        return Play(count, [this](const auto&) { return waves.GetValHp(jeep); });
    }
    auto Speeds(int count) {
        return Play(count, [this](const auto&) { return waves.GetSpeedEnemy(jeep); });
    }

    EndlessGeneralConfigItem rules;
    InfiniteModeEmenySpawnOrderConfigItem order;
    EndlessSpawnInitConfigItem inits;
    EnemyConfigItem jeep;
    EndlessWaves waves;
};

TEST_F(EndlessRun, GroupsGrowFromTheStartValuesOrFromTheTablesLastGroup) {
    EXPECT_THAT(Numbers(3), ElementsAre(100, 110, 120));

    // The table's own 2, 3 and 4 now hold up to wave 3. From wave 4 on, the last group grows by 10
    // a wave: 4 + 10 = 14, then 24 and 34. The delay falls from 2 by 0.5 a wave and stops at its
    // minimum of 0.75.
    rules.wave_auto_increase_unit_number_and_delay_time_for_rest_wave = 4;
    EXPECT_THAT(Numbers(6), ElementsAre(2, 3, 4, 14, 24, 34));
    EXPECT_THAT(Play(7, [this](const auto& group) { return waves.GetSpawnEnemyDelayTime(group); }),
                ElementsAre(2, 2, 2, 1.5, 1, 0.75, 0.75));
}

TEST_F(EndlessRun, FromTheRepeatWaveOnTheLastLoopComesBackUnchanged) {
    rules.wave_used_to_repeat_previous_wave = 6;
    rules.inscreaseHps = {{1, 2, 0}};
    // Waves 4 and 5 form the last loop that grows. From wave 6 on, their 130 and 140 return each
    // time, and hit points keep the single doubling from wave 4.
    EXPECT_THAT(Numbers(9), ElementsAre(100, 110, 120, 130, 140, 130, 140, 130, 140));
    EXPECT_THAT(Hp(9), ElementsAre(100, 100, 100, 200, 200, 200, 200, 200, 200));
}

TEST_F(EndlessRun, CycleUnitsTakeTheLoopsOwnNumber) {
    rules.wave_used_to_adjust_number_for_cycle_loop = 4;
    rules.unit_used_to_adjust_number_for_cycle_loop = "jeep";
    rules.unit_number_init_for_cycle_loop = 1;
    rules.increase_number_for_each_cycle_loop_normal_wave = 2;
    rules.increase_number_for_each_cycle_loop_last_wave = 5;
    // The loop at wave 4 starts with 1, and its last wave adds 5 to make 6. The next loop starts 2
    // higher, at 3, and ends with 3 + 5 = 8.
    EXPECT_THAT(Numbers(7), ElementsAre(100, 110, 120, 1, 6, 3, 8));
}

TEST_F(EndlessRun, EachLoopMultipliesOrAddsHitPointsByTheStepInForceAtItsStart) {
    rules.inscreaseHpInits = {{"all", 2}, {"all_tank", 7}};
    rules.inscreaseHps = {{99, 3, 0}, {6, 0, 0.5}};
    // The start value is 100 × 2, as the factor for tanks does not touch a jeep. The loop at wave
    // 4 multiplies by 3 to 600. The loops at 6 and 8 use the second step, and each adds half of
    // the starting 200.
    EXPECT_THAT(Hp(8), ElementsAre(200, 200, 200, 600, 600, 700, 700, 800));

    rules.inscreaseHpInitDependWaves = {{"jeep", 1.5}};
    rules.increase_hp_init_for_unit_from_wave = 2;
    rules.decrease_hp_init_for_map_two_line_unit_type = "all";
    rules.decrease_hp_init_for_map_two_line_unit_value = 0.5;
    EXPECT_THAT(Hp(2), ElementsAre(200, 300));
    // One group on a second line, even in wave 3, makes the whole map count as having two lines,
    // so waves 1 and 2 are already halved.
    order.waveObjects[2].lGroupHaveEnemy[0].spawn_line = 2;
    EXPECT_THAT(Hp(2), ElementsAre(100, 150));
}

TEST_F(EndlessRun, OnlyTheFilteredUnitsSpeedUpWithTheLoopsAndOnlyTheyAreCapped) {
    rules.inscreaseSpeeds = {{1, 0.25}};
    rules.inscreaseSpeedInits = {{"jeep", 2}};
    rules.increase_move_speed_init_for_unit_from_wave = 2;
    rules.limit_max_move_speed_for_unit_value = 2.75;
    rules.increase_move_speed_for_unit_type = "all";
    // The factor 2 applies from wave 2 on. The loop at wave 4 adds a quarter of that speed, giving
    // 2.5, and the loop at wave 6 is held at the limit of 2.75.
    EXPECT_THAT(Speeds(6), ElementsAre(1, 2, 2, 2.5, 2.5, 2.75));

    // The filter now leaves jeeps out, so they get neither the loop's gain nor the cap of 0.5, but
    // they keep the factor from wave 2.
    rules.increase_move_speed_for_unit_type = "all_tank";
    rules.limit_max_move_speed_for_unit_value = 0.5;
    EXPECT_THAT(Speeds(4), ElementsAre(1, 2, 2, 2));
}

TEST_F(EndlessRun, AWavesTotalAddsUpItsGroupsAlsoForAKindThatComesLate) {
    const Engine engine;
    Scenes::Active().AddChild().Add<ConfigManager>();
    order.waveObjects[2].lGroupHaveEnemy.push_back({ObjectIndex::truck, 7, 1, 0, 2});
    auto& truck = inits.init_objects.emplace_back();
    truck.unit_type = ObjectIndex::truck;
    truck.unit_num_init = 50;
    truck.unit_num_add = 5;
    // The same start values go into the shared configuration as into the waves, so that counting a
    // wave and summing its groups rest on equal numbers.
    ConfigManager::GetConfig<InfiniteModeEnemySpawnInitConfig>().listConfigItems = {inits};

    for (auto [growsFromTableAt, totals] :
         {std::pair(0, std::vector{100, 110, 170, 130, 195}), {4, std::vector{2, 3, 11, 14, 36}}}) {
        rules.wave_auto_increase_unit_number_and_delay_time_for_rest_wave = growsFromTableAt;
        std::vector<int> counted;
        std::vector<int> spawned;
        waves.SetTables(rules, order, inits);
        waves.Reset();
        for (int row = 1; std::ssize(counted) < 5;) {
            waves.BeginWave();
            counted.push_back(waves.GetAmountAllEnemy(row));
            spawned.push_back(0);
            for (const auto& group : waves.GroupsOf(row)) spawned.back() += waves.GetUnitNum(group);
            waves.CountAppearances(row, 1);
            row = row < waves.LastConfigWave() ? row + 1 : waves.FirstRepeatedWave();
            waves.NextLoopWave();
        }
        EXPECT_EQ(counted, totals);
        EXPECT_EQ(spawned, totals);
    }
}

TEST_F(EndlessRun, StarsComeWithTheFirstLoopAndAfterWaves50And100) {
    waves.SetTables(rules, order, inits);
    // The displayed wave is set directly, without playing. Each pair of neighbours brackets a
    // change: the first star comes at wave 4, where loops start, and the others at 51 and 101, not
    // yet at 50 and 100.
    for (auto [wave, stars] : {std::pair{3, 0}, {4, 1}, {50, 1}, {51, 2}, {100, 2}, {101, 3}}) {
        waves.displayedWave.Set(wave);
        EXPECT_EQ(waves.GetAmountStar(), stars) << wave;
    }
}

}  // namespace
}  // namespace redoubt
