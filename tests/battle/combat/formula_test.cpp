/*
 * These tests check combat formulas against the config tables instead of fixed numbers, so they
 * hold when a table is retuned. The modifier tests need nothing but the modifier itself. The
 * fixture tests first bring a game to its menu, then set the player's towers, cards or tutorial
 * state and compare what Formula returns with the table row. Rewards are worked out from a stage
 * row built on the spot.
 */
#include "battle/combat/formula.h"

#include <gtest/gtest.h>

#include "battle/combat/buff_or_debuff_modifier.h"
#include "config/config_manager.h"
#include "config/developer_switches.h"
#include "config/tables/ability_config.h"
#include "config/tables/general_config.h"
#include "config/tables/objects_upgrade_config.h"
#include "config/tables/stage_config.h"
#include "config/tables/turret_config.h"
#include "player/controllers/skill_card_controller.h"
#include "player/controllers/tower_controller.h"
#include "player/controllers/tutorial_controller.h"
#include "player/models/tutorial_model.h"
#include "player/saves/player_model_manager.h"
#include "support/game/game_driver.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

using enum ObjectIndex;

class Formulas : public testing::Test {
protected:
    // The formulas read config tables and the player's saved models, so a started game has to be
    // in place before a test body runs.
    Formulas() { game.UntilScene(SceneName::menu); }

    static const TurretConfigItem& Turret(ObjectIndex index) {
        return *ConfigManager::GetConfig<TurretConfig>().GetObj(index);
    }
    static double Upgrade(ObjectIndex index, int level, UpgradeType stat) {
        return ConfigManager::GetConfig<ObjectsUpgradeConfig>().GetObj(index)->GetStatUpgrade(level, stat).value;
    }

    GameDriver game;
};

TEST(Modifier, TakesTheStrongestOfEachSignUnlessCumulative) {
    struct Case {
        bool cumulative;
        std::vector<float> buffs, debuffs;
        float expected;
    };
    for (const auto& [cumulative, buffs, debuffs, expected] : {Case{false, {}, {}, 1},
                                                               {false, {1.2f, 1.5f}, {}, 1.5f},
                                                               {true, {1.2f, 1.5f}, {}, 1.8f},
                                                               {false, {1.2f}, {0.7f, 0.5f}, 0.7f},
                                                               {false, {0.5f}, {2}, 1}}) {
        BuffOrDebuffModifier modifier(cumulative);
        for (float buff : buffs) modifier.AddBuff(buff);
        for (float debuff : debuffs) modifier.AddDebuff(debuff);
        EXPECT_FLOAT_EQ(modifier.GetModifier(), expected);
    }
}

TEST(Modifier, RemovesOneEqualFactorAtATime) {
    BuffOrDebuffModifier modifier;
    modifier.AddDebuff(0.7f);
    modifier.AddDebuff(0.7f);
    modifier.RemoveDebuff(0.7f);
    // No 0.5 was added, so this removal must leave the remaining 0.7 alone.
    modifier.RemoveDebuff(0.5f);
    EXPECT_FLOAT_EQ(modifier.GetModifier(), 0.7f);
    modifier.RemoveDebuff(0.7f);
    EXPECT_FALSE(modifier.isHaveDebuff());
}

TEST_F(Formulas, ANewPlayersTurretsAreAsTheirRowsSay) {
    for (ObjectIndex index : GetAllTurret()) {
        const TurretConfigItem& row = Turret(index);
        // The row holds the full width of the range, while the formula returns half of it,
        // measured from the turret.
        EXPECT_FLOAT_EQ(Formula::GetTurretAttackRange(index, 0).x, row.attack_range_init_X_axis / 2);
        EXPECT_EQ(Formula::GetCostTurretBuildInCombat(index), row.cost_build_in_combat);
        EXPECT_EQ(Formula::GetCostTurretSellInCombat(index), row.cost_sell_in_combat);
        // Damage and fire rate are compared for attacking turrets alone.
        if (!IsTurretAttack(index)) continue;
        EXPECT_EQ(Formula::GetTurretDamage(row, false), row.damage_init);
        EXPECT_EQ(Formula::GetFireRate(index), row.fire_rate_Init);
    }
}

TEST_F(Formulas, CardsAndUpgradesAddTheirBonuses) {
    const TurretConfigItem& row = Turret(machine_gun_01);
    TowerController::SetTower(machine_gun_01, UpgradeType::damage, 2);
    TowerController::SetTower(machine_gun_01, UpgradeType::fire_rate, 3);
    for (SkillCardIndex card :
         {SkillCardIndex::machine_gun_increase_attack, SkillCardIndex::machine_gun_reduce_cost,
          SkillCardIndex::machine_gun_increase_cost_sell_in_combat, SkillCardIndex::reduce_mine_activation_time}) {
        SkillCardController::SetSkillCardLevel(card, 2);
    }
    const double card =
        Formula::GetStatFromSkillCard(SkillCardBuffType::increase_dmg_percent, SkillCardBuffTarget::machine_gun_01);
    // With a factor of 1 the sums below would hold even if the card were ignored.
    ASSERT_GT(card, 1);

    // Card and upgrade bonuses add up instead of multiplying: factors of 1.2 and 1.3 would give
    // 1.2 + 1.3 - 1 = 1.5, not 1.56. Passing true leaves the upgrade out and keeps the card.
    EXPECT_DOUBLE_EQ(Formula::GetTurretDamage(row, false),
                     row.damage_init * (card + Upgrade(machine_gun_01, 2, UpgradeType::damage) - 1));
    EXPECT_DOUBLE_EQ(Formula::GetTurretDamage(row, true), row.damage_init * card);
    // The fire rate is the interval between shots, so an upgrade makes it smaller.
    EXPECT_LT(Formula::GetFireRate(machine_gun_01), row.fire_rate_Init);
    EXPECT_LT(Formula::GetCostTurretBuildInCombat(row), row.cost_build_in_combat);
    EXPECT_LT(Formula::GetCostTurretUpgradeInCombat(row), row.cost_upgrade_in_combat);
    EXPECT_GT(Formula::GetCostTurretSellInCombat(row), row.cost_sell_in_combat);
    EXPECT_LT(Formula::GetTimeActivity(mine, 0),
              ConfigManager::GetConfig<AbilityConfig>().GetObj(mine)->activation_time);
    EXPECT_GT(Formula::GetTimeActivity(teleport, 3), Formula::GetTimeActivity(teleport, 0));
}

TEST_F(Formulas, NothingIsCriticalBeforeTheTutorialIsComplete) {
    GetPlayerModel<TutorialModel>().isCompleteTutorialGameplay.Set(false);
    // The rates are keyed by turret level. 101 has to succeed on any roll and 0 on none, which
    // keeps luck out of the test.
    CriticalOverrides::Current().dictCritRateCannon = {{1, 101}, {2, 0}};
    EXPECT_FALSE(Formula::IsHaveCriticle(ObjectType::cannon_tower, 1));
    TutorialController::SetDoneTutorialGameplay();
    EXPECT_TRUE(Formula::IsHaveCriticle(ObjectType::cannon_tower, 1));
    EXPECT_FALSE(Formula::IsHaveCriticle(ObjectType::cannon_tower, 2));
    // The cannon's rates must not leak to another turret type, even at the same level.
    EXPECT_FALSE(Formula::IsHaveCriticle(ObjectType::radar_tower, 1));
}

TEST_F(Formulas, AFirstVictoryPaysInFullAndAReplayLess) {
    StageConfigItem stage;
    stage.level_complete_reward = 1000.9;
    stage.health_bouns_reward = 401;
    // Gold drops its fraction, 1000.9 to 1000. The bonus depends on the second argument: nothing
    // for 1, half for 2 (200.5, cut to 200) and the whole 401 for 3.
    EXPECT_EQ(Formula::GetRewardCompleteStage(stage, 1, true), (StageReward{1000, 0}));
    EXPECT_EQ(Formula::GetRewardCompleteStage(stage, 2, true), (StageReward{1000, 200}));
    EXPECT_EQ(Formula::GetRewardCompleteStage(stage, 3, true), (StageReward{1000, 401}));

    // The share that a replay still pays. The 2 has to match the second argument of the replay
    // call below.
    const auto kept = [](bool isBonus) {
        return 1 - ConfigManager::GetConfig<GeneralConfig>().GetDescreaseClearReward(2, isBonus);
    };
    const StageReward replay = Formula::GetRewardCompleteStage(stage, 2, false);
    // The tolerance leaves room for turning the result into a whole number.
    EXPECT_NEAR(replay.gold, 1000.9 * kept(false), 0.5);
    EXPECT_NEAR(replay.bonus, 200.5 * kept(true), 0.5);
}

}  // namespace
}  // namespace redoubt
