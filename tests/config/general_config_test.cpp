
/*
 * Checks how GeneralConfig turns its key and value rows into settings. Values are looked up and
 * converted when a getter is called, so a bad or missing row shows up there and not in Fill. On
 * top of that lie calculated settings, such as card times and critical chances, and the latter can
 * be replaced through the shared CriticalOverrides until they are cleared.
 */
#include "config/tables/general_config.h"
#include "config/developer_switches.h"
#include "config/table_test.h"

namespace redoubt {
namespace {

using GeneralTable = TableTest;

TEST_F(GeneralTable, HasNoDefaults) {
    const auto& general = Fill<GeneralConfig>({"main_base_hp,12", "change_name_cost,free", "main_base_hp,99"});
    // Of two rows with the same key the first one counts. Only the build refuses such duplicates.
    EXPECT_EQ(general.main_base_hp(), 12);
    EXPECT_THROW(general.change_name_cost(), std::invalid_argument);
    // A missing row throws for the doubled speed, but normal speed is 1 and the reward decrease is
    // 0 without a row.
    EXPECT_THROW(general.GetSpeedGameplay(SpeedUpType::speedX2), std::out_of_range);
    EXPECT_EQ(general.GetSpeedGameplay(SpeedUpType::normal), 1);
    EXPECT_EQ(general.GetDescreaseClearReward(4, true), 0);
}

TEST_F(GeneralTable, CardsComeMoreSlowlyEveryFewWaves) {
    // The return type is written out because a lambda would otherwise return a copy of the table.
    const auto withCycle = [](const std::string& cycle) -> const GeneralConfig& {
        return Fill<GeneralConfig>({"random_mode_time_to_add_card_for_deck_list,10",
                                    "random_mode_time_to_add_card_change_from_wave,5",
                                    "random_mode_time_to_add_card_increase_time,2",
                                    "random_mode_time_to_add_card_apply_for_each_wave_cycle," + cycle});
    };
    struct Case {
        int wave, seconds;
        bool notice;
    };
    // From wave 5 on, the time is 10 + 2 * ((wave - 5) / 3 + 1) with whole division: 12 for waves
    // 5 to 7, then 14 for 8 to 10. The notice comes on the last wave before a further increase, so
    // on 7 and 10, but not on 4.
    for (auto [wave, seconds, notice] :
         {Case{4, 10, false}, {5, 12, false}, {7, 12, true}, {8, 14, false}, {10, 14, true}}) {
        EXPECT_EQ(withCycle("3").GetTimeSpawnCard(wave), seconds) << wave;
        EXPECT_EQ(withCycle("3").IsNotifyIncreaseTimeSpawnItem(wave), notice) << wave;
    }
    // A cycle of 0 means a single increase, 10 + 2 = 12, and no notice. It must not be used as a
    // divisor.
    EXPECT_EQ(withCycle("0").GetTimeSpawnCard(50), 12);
    EXPECT_FALSE(withCycle("0").IsNotifyIncreaseTimeSpawnItem(50));
}

TEST_F(GeneralTable, CriticalHitsYieldToADevelopersOverrides) {
    const auto& general =
        Fill<GeneralConfig>({R"(machine_gun_critical_chance,"1.05,1.1,1.155")",
                             R"(mine_critical_chance_upgrade,"1.1,1.25")", "cannon_critical_damage,1.5"});
    // The list holds factors and levels count from 1: level 3 is 1.155, which is 15.5 percent.
    EXPECT_EQ(general.GetCriticleChanceMachine(3), 15.5);
    EXPECT_EQ(general.GetCriticleChanceMineMaxLevel(), 25);
    EXPECT_THROW(general.GetCriticleChanceMachine(0), std::out_of_range);

    // An override of 0 is a real value and replaces the 1.5 from the table. Passing true below
    // reads the table in spite of it.
    CriticalOverrides::Current().critDmgCannon = 0;
    CriticalOverrides::Current().dictCritRateMine = {{0, 80}, {2, 90}};
    EXPECT_EQ(general.GetCriticleDmgCannon(), 0);
    EXPECT_EQ(general.GetCriticleDmgCannon(true), 1.5);
    // Level 0 has no chance even though an override for 0 is set. Overrides are percentages
    // already, so 90 is returned unchanged.
    EXPECT_EQ(general.GetCriticleChanceMine(0), 0);
    EXPECT_EQ(general.GetCriticleChanceMine(2), 90);

    CriticalOverrides::ClearDataCheat();
    EXPECT_EQ(general.GetCriticleChanceMine(2), 25);
}

TEST_F(GeneralTable, ACriticalChanceRoundsToThreeDecimalsHalfToEvenBeforeItBecomesAPercent) {
    struct Case {
        const char* factor;
        double percent;
    };
    // 1.0625 and 1.1875 are exact in binary, so they are true ties: 0.0625 goes down to 0.062 and
    // 0.1875 up to 0.188, which gives 6.2 and 18.8. Factors below 1 give negative percentages.
    for (const auto [factor, percent] : {Case{"1.07", 7},
                                         {"1.0625", 6.2},
                                         {"1.1875", 18.8},
                                         {"1.155", 15.5},
                                         {"1.123456", 12.3},
                                         {"1.015625", 1.6},
                                         {"1.0004", 0},
                                         {"2", 100},
                                         {"0.9", -10}}) {
        const auto& general = Fill<GeneralConfig>({fmt::format(R"(sniper_critical_chance,"{}")", factor)});
        EXPECT_EQ(general.GetCriticleChanceSniper(1), percent) << factor;
    }
}

TEST_F(GeneralTable, UnitListsKeepEveryPiece) {
    using enum ObjectIndex;
    // Empty and unknown pieces become none instead of being skipped, so positions stay the same. A
    // number is accepted as a unit: 38 is jeep.
    EXPECT_THAT(GeneralConfig::GetAdjustObjectsInfinite("tank_01,,bogus,38"),
                testing::ElementsAre(tank_01, none, none, jeep));
}

}  // namespace
}  // namespace redoubt
