
/*
 * Checks the turret, ability, stage and enemy tables against a few rows written inside each test.
 * Fill loads CSV rows into one table and returns a reference, which the test then queries. Many
 * cells hold distinct small numbers, so an expected value tells which column a getter read. Tables
 * can depend on each other: the stage test fills the turrets before it asks a stage about turret
 * types. The auto-play switch is shared state, so the last test turns it on only after its normal
 * counts are checked.
 */
#include "config/developer_switches.h"
#include "config/table_test.h"
#include "config/tables/ability_config.h"
#include "config/tables/enemy_config.h"
#include "config/tables/enemy_spawn_config.h"
#include "config/tables/stage_config.h"
#include "config/tables/turret_config.h"

namespace redoubt {
namespace {

using enum ObjectIndex;
using testing::ElementsAre;
using testing::Pair;
using BattleTables = TableTest;

constexpr GameModeType campaign = GameModeType::normal;

// The numbers 1 to 9 run in column order, so a build cost of 2 or an initial damage of 9
// identifies the column that was read.
std::string Turret(const std::string& indexAndType) {
    return indexAndType + ",1,2,3,4,5,6,7,8,9,0.5,4,4,0.4,10,0.3,increase_attack_range_percent,1.2,0,stun,0.25,3";
}

TEST_F(BattleTables, TurretLevelsFollowTableOrderAndPricesTheMode) {
    const auto& turrets = Fill<TurretConfig>({Turret("cannon_01,cannon_tower"), Turret("mine,support_ability"),
                                              Turret("radar_01,radar_tower"), Turret("cannon_02,cannon_tower")});
    // A type with two rows is listed once, and the mine's support_ability row does not count as a
    // tower.
    EXPECT_THAT(turrets.GetAllTower(), ElementsAre(ObjectType::cannon_tower, ObjectType::radar_tower));
    EXPECT_THAT(turrets.GetAllObjectIndex(ObjectType::cannon_tower, {cannon_01}), ElementsAre(cannon_02));
    EXPECT_EQ(turrets.GetObj(sniper_01), nullptr);
    // Levels count from 1 within one type. The two cannon rows are levels 1 and 2, so 0 and 3
    // throw, while the lookup by index above answers an unknown turret with nullptr.
    for (int level : {0, 3}) EXPECT_THROW(turrets.GetObj(ObjectType::cannon_tower, level), std::out_of_range);

    const TurretConfigItem& row = *turrets.GetObj(ObjectType::cannon_tower, 2);
    EXPECT_EQ(row.index, cannon_02);
    EXPECT_EQ(row.GetCostBuildInCombat(GameModeType::random), 2);
    EXPECT_EQ(row.GetCostSellInCombat(GameModeType::infinite), 7);
    EXPECT_EQ(row.GetDamageInit(GameModeType::infinite), 9);
    EXPECT_EQ(row.GetDurationDebuff(DebuffType::stun), 3);
    EXPECT_EQ(row.GetBuff(BuffType::increase_dmg_percent), 0);
    // The factor 1.2 reads as 19 because (1.2 - 1) * 100 in doubles lies just under 20 and the
    // fraction is dropped.
    EXPECT_EQ(row.GetStatPrecentBuffWithAmount(BuffType::increase_attack_range_percent, 1), 19);
}

TEST_F(BattleTables, AnAbilityKnowsWhatItHitsAndItsTimesByMode) {
    struct Case {
        std::string species;
        bool air, oneKind;
    };
    // The quotes keep "land,air" in one cell despite its comma. An empty cell counts as one kind,
    // but not as air.
    for (const auto& [species, air, oneKind] :
         {Case{"\"land,air\"", true, false}, {"air", true, true}, {"", false, true}}) {
        const auto* row = Fill<AbilityConfig>({"gas,spec_support_ability," + species + ",0,0,1,1" +
                                               Slots(3, "none,0,0") + ",stun,4,0,none,0,0,stun,9,0,1,2,3,4,5,6,7"})
                              .GetObj(gas);
        EXPECT_EQ(row->IsAir(), air);
        EXPECT_EQ(row->IsOneEnv(), oneKind);
        // The row lists stun twice, with 4 and later 9, and the first entry is the one returned.
        EXPECT_EQ(row->GetDebuff(DebuffType::stun), 4);
        EXPECT_EQ(row->GetActivityTimeInit(GameModeType::random), 2);
        EXPECT_EQ(row->GetCooldownTime(GameModeType::infinite), 6);
    }
}

TEST_F(BattleTables, OnlyEnabledStagesCount) {
    const auto stage = [](const std::string& number, const std::string& twoTurrets, const std::string& output) {
        // Slots is joined directly to the cell before it because it supplies its own leading
        // comma. A literal cell after it needs an explicit one.
        return number + ",normal,0,100,10,5,none,3,gas,2" + Slots(4, "none,0") + "," + twoTurrets + Slots(13, "none") +
               "," + output;
    };
    Fill<TurretConfig>({Turret("cannon_01,cannon_tower")});
    const auto& stages =
        Fill<StageConfig>({stage("1", "cannon_01,none", "output"), stage("2", "sniper_01,cannon_01", "output"),
                           stage("3", "none,none", "none"), stage("4", "none,none", "output")});
    // Stage 3 has "none" as its output and is left out, so this is the count of enabled stages (1,
    // 2 and 4) and not the highest stage number.
    EXPECT_EQ(stages.GetMaxStage(campaign), 3);
    EXPECT_EQ(stages.GetStage(campaign, 3), nullptr);
    // Stage 2 also lists cannon_01, but stage 1 already has it, so only sniper_01 is new.
    EXPECT_THAT(stages.GetUnlockTurret(campaign, 2), ElementsAre(sniper_01));
    EXPECT_TRUE(stages.IsHasObjectType(campaign, 1, ObjectType::cannon_tower));
    EXPECT_FALSE(stages.IsHasTurret(campaign, 1, none));
    EXPECT_EQ(stages.GetStage(campaign, 1)->GetFirstClearRewards().size(), 1u);
    // Stage 4 is enabled, yet the lookup throws: stage 3, which comes before it, is not held.
    EXPECT_THROW(stages.GetUnlockTurret(campaign, 4), std::out_of_range);
    EXPECT_THROW(stages.GetMinStage(GameModeType::random), std::out_of_range);
}

TEST_F(BattleTables, GroupsCountTheirUnitsOrOneEachInAutoPlay) {
    const std::string rest = Slots(7, "0");
    const std::string empty = "none,0,0" + rest;
    const auto& spawns = Fill<EnemySpawnConfig>({"7,1,jeep,1,2" + rest + ",soldier_01,1,5" + rest + ",tank_01,2,0" +
                                                     rest + ",jeep,1,3" + rest + Slots(5, empty),
                                                 "7,5" + Slots(9, empty)});
    const auto& wave = *spawns.GetEnemySpawnObjects(7, 1);
    const auto& carrier =
        *Fill<EnemyConfig>({"carrier_aircraft_01,enemy_carrier_aircraft,air,1,1,9,1,none,8,8,0,0,jeep,2,4,0,1,1,1,1"})
             .GetObj(carrier_aircraft_01);

    // The jeep's two groups are added, 2 + 3 = 5. The tank group has an amount of 0 and does not
    // appear, although the lookup by line below still finds it.
    EXPECT_THAT(wave.GetTotalEachEnemyOnWave(), ElementsAre(Pair(jeep, 5), Pair(soldier_01, 5)));
    EXPECT_EQ(spawns.GetEnemySpawnObjectsWithLine(7, 1, 2).unit_type, tank_01);
    EXPECT_EQ(spawns.GetEnemySpawnObjectsWithLine(7, 1, 3).unit_type, none);
    // Stage 7 has rows for waves 1 and 5 only, so the number of waves is 2 while the highest wave
    // is 5.
    EXPECT_EQ(spawns.GetAmountWave(7), 2);
    EXPECT_EQ(spawns.GetStage(7)->GetMaxWave(), 5);
    EXPECT_EQ(wave.GetAmountEnemy(), 10);
    EXPECT_EQ(carrier.GetAmountChildEnemy(), 4);

    AutoPlay::isAutoPlayRx().Set(true);
    // Each group with units now counts as one: jeep, soldier and jeep make 3, and the empty tank
    // group adds nothing.
    EXPECT_EQ(wave.GetAmountEnemy(), 3);
    EXPECT_EQ(carrier.GetAmountChildEnemy(), 1);
}

}  // namespace
}  // namespace redoubt
