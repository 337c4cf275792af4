/*
 * Plays a battle on the first stage's map and checks obstacles from the player's side and from the
 * managers' side. Taps mark an obstacle or use the hammer on it, and its fall pays combat coins
 * and turns its cells into free ground. The tests then compare what the battle, the obstacle
 * manager and the map each hold. Further tests call the range, line-of-fire, cheat and
 * designer-range lookups directly.
 */
#include <gmock/gmock.h>

#include "battle/effects/impact_manager.h"
#include "battle/field/map_controller.h"
#include "battle/obstacles/obstacle_manager.h"
#include "config/config_manager.h"
#include "config/tables/general_config.h"
#include "player/controllers/ability_controller.h"
#include "support/game/battle_game.h"

namespace redoubt {
namespace {

// On the first stage's map.
constexpr Vec2i smallOne{11, 4};
constexpr Vec2i bigOne{15, 8};

// The members are initialised in the order they stand, so the battle is set up before the two
// references below it are bound to the running managers.
struct Obstacles : testing::Test {
    static MapData& Map() { return *MapController::instance->mapData; }
    static bool IsFree(Vec2i cell) {
        // A freed cell has to show in two places, the tile grid and the list of empty ground.
        // Counting exactly one entry also catches a cell that was listed twice.
        return Map().GetTileTypeByArrCoord(cell) == TileCode::GROUND_HOLE &&
               std::ranges::count(MapController::instance->posEmptyGround, Map().ArrToWorldPos(cell)) == 1;
    }

    BattleGame game;
    GamePlayManager& battle = BattleGame::Battle();
    ObstacleManager& obstacles = *ObstacleManager::instance;
};

TEST_F(Obstacles, AMarkedOneIsShotDownPaysOnceAndLeavesAHole) {
    const auto obstacle = obstacles.GetObstacleObject(smallOne);
    game.PlaceTurret({11, 5}, ObjectType::machine_gun_tower, 2);
    battle.RestartCooldownFreeze(1000);
    game.TapCell(smallOne);
    game.TapCell(smallOne);
    game.Wait(2);
    EXPECT_EQ(obstacle->pecentHp(), 1) << "the second tap takes the mark away";

    game.TapCell(smallOne);
    // Emptying another obstacle's health must not show in the battle's figure, which follows the
    // marked one. That figure is a percentage, 100, where pecentHp gives a fraction, 1.
    obstacles.GetObstacleObject(Vec2i{0, 0})->SetHp(0);
    EXPECT_EQ(battle.GetPecentHpObstacleCurrent(), 100);
    game.Until([&] { return obstacle->IsDestroy(); }, "the obstacle to fall", 30);
    // A hit on an obstacle that has already fallen must not pay the reward a second time.
    obstacle->BeAttack(1, false);
    EXPECT_EQ(battle.combatCoinEarn, obstacle->objCfg.reward_in_combat);
    EXPECT_TRUE(IsFree(smallOne));
    EXPECT_FALSE(battle.IsObstacleSelected());
}

TEST_F(Obstacles, TheHammerClearsAWholeBigOneForItsFullRewardAndTheAdBonus) {
    const auto obstacle = obstacles.GetObstacleObject(bigOne);
    // The block is addressed by its lowest cell, {15, 8}, but stands at the centre of its 3 by 3
    // cells, {16, 9}.
    EXPECT_EQ(obstacle->posWorld, Map().ArrToWorldPos(bigOne + Vec2i{1, 1}));
    AbilityController::SetAbility(AbilityIndex::hammer, 1);
    battle.buffActivatingRx.Add(AdBuffType::buff_gold_kill_object);
    battle.SetAbilitySelect(AbilityIndex::hammer);
    game.TapCell(bigOne + Vec2i{1, 0});

    for (Vec2i cell : CellBlock::At(bigOne, {3, 3}).Cells()) EXPECT_TRUE(IsFree(cell));
    // Clearing appends the nine cells at the end of the list, column by column: entry 1 is one up
    // from entry 0, and entry 3 starts the middle column.
    const std::vector<Vec2> freed(MapController::instance->posEmptyGround.end() - 9,
                                  MapController::instance->posEmptyGround.end());
    EXPECT_EQ(freed.front(), obstacle->posWorld - Vec2(1, 1));
    EXPECT_EQ(freed[1], obstacle->posWorld + Vec2(-1, 0)) << "up the left column first";
    EXPECT_EQ(freed[3], obstacle->posWorld + Vec2(0, -1));
    EXPECT_EQ(freed.back(), obstacle->posWorld + Vec2(1, 1));
    const auto bonus = ConfigManager::GetConfig<GeneralConfig>().ad_buff_increase_gold_from_kill_object_add();
    EXPECT_EQ(battle.combatCoinEarn, obstacle->objCfg.reward_in_combat + bonus);
}

TEST_F(Obstacles, AGunReachesTheMarkedOneOnlyInsideItsRangePlusTheObstaclesRadius) {
    const auto obstacle = obstacles.GetObstacleObject(smallOne);
    const Vec2 gun = obstacle->posWorld + Vec2{3, 0};
    // Nothing is marked yet, so even a range of 99 reaches nothing.
    EXPECT_FALSE(battle.IsObstacleOnRange(gun, 99));
    battle.SetObstacleSelect(smallOne);
    // The gun stands 3 away: 2.5 + 0.6 reaches it, while 2.5 + 0.5 only equals the distance and
    // does not count.
    for (auto [radius, isReached] : {std::pair{0.6F, true}, {0.5F, false}}) {
        obstacle->objCfg.size_collider = radius;
        EXPECT_EQ(battle.IsObstacleOnRange(gun, 2.5F), isReached);
    }
    // The last turn of the loop left the collider at 0.5, so at distance 1 a range of 0.6 reaches
    // the obstacle and one of 0.5 does not.
    EXPECT_THAT(obstacles.FindAllObstacleOnRange(obstacle->posWorld + Vec2{0, 1}, 0.6F),
                testing::ElementsAre(obstacle));
    EXPECT_THAT(obstacles.FindAllObstacleOnRange(obstacle->posWorld + Vec2{0, 1}, 0.5F), testing::IsEmpty());
}

TEST_F(Obstacles, AShotCrossesEachOneOnceUpToTheEdgeOfTheMap) {
    struct Case {
        Vec2i gun, target;
        std::vector<Vec2i> crossed;
    };
    for (const auto& [gun, target, crossed] : {
             // The shot runs on past its target at x = 10, and the big obstacle is listed once
             // although it covers three cells of the row.
             Case{{9, 8}, {10, 8}, {{11, 8}, {12, 8}, bigOne, {19, 8}}},
             {{11, 9}, {11, 7}, {{11, 8}, {11, 4}}},
             {{3, 3}, {2, 2}, {{2, 2}, {0, 0}}},
             {{9, 8}, {9, 8}, {}},
         }) {
        std::vector<Vec2i> found;
        for (const auto& hit : obstacles.GetObstacleObjects(Map().ArrToWorldPos(gun), Map().ArrToWorldPos(target), gun))
            found.push_back(hit->posArray);
        EXPECT_THAT(found, testing::IsSupersetOf(crossed));
        // Straight shots must match exactly and in order, nearest first. The slanting one may
        // cross others too, so it is held only to the superset above.
        if (gun.x == target.x || gun.y == target.y) EXPECT_EQ(found, crossed);
    }
}

TEST_F(Obstacles, ARestartTakesBackTheirHitEffects) {
    const auto effectsOut = [] {
        return std::ranges::count_if(ImpactManager::instance->GetNode().GetAllInChildren<ImpactObject>(),
                                     &Component::IsActiveAndEnabled);
    };
    obstacles.GetObstacleObject(smallOne)->RunImpact(ObjectType::cannon_tower, {}, 1);
    EXPECT_EQ(effectsOut(), 1);
    battle.StartStage();
    EXPECT_EQ(effectsOut(), 0);
}

TEST_F(Obstacles, ATileThatNamesNoObstacleCanBeNeitherMarkedNorHammered) {
    const Vec2i cell{7, 4};
    // The grid takes the row first, so y comes before x.
    Map().mapData.At(cell.y, cell.x) = 499;
    obstacles.SpawnAllObstacle();
    AbilityController::SetAbility(AbilityIndex::hammer, 1);
    battle.SetAbilitySelect(AbilityIndex::hammer);
    game.TapCell(cell);
    game.TapCell(cell);
    EXPECT_FALSE(battle.IsObstacleSelected());
    EXPECT_EQ(AbilityController::GetCount(AbilityIndex::hammer)->Get(), 1);
}

TEST_F(Obstacles, TheCheatDestroysAShareRoundedDown) {
    obstacles.lObstacle.resize(7);
    // Half of seven is 3.5, so three fall and four stay. Nought per cent then leaves those four,
    // and a hundred clears them.
    for (auto [percent, left] : {std::pair{50, 4U}, {0, 4U}, {100, 0U}}) {
        obstacles.DespawnObstacleByCheat(percent);
        EXPECT_EQ(obstacles.lObstacle.size(), left);
    }
}

TEST_F(Obstacles, ADesignersRangesAreAddedOrReplaced) {
    // The same name comes twice: the first entry is added with 2, and the second replaces that
    // with 0.25.
    obstacles.config.lObstacleAddOrUpdate = {{"settlement_object_01", 2}, {"settlement_object_01", 0.25F}};
    obstacles.config.AddOrUpdateRange();
    EXPECT_EQ(obstacles.config.GetRangeObstacle(410), 0.25F);
    EXPECT_EQ(obstacles.GetRangeObstacle(ObjectIndex::settlement_object_01), 0.12F);
    EXPECT_EQ(obstacles.GetRangeObstacle(ObjectIndex::settlement_object_02), 0.5F);
}

}  // namespace
}  // namespace redoubt
