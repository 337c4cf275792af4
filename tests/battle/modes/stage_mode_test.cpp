/*
 * Covers a normal stage from its first wave to victory, defeat, revive and restart. The tests
 * drive the battle manager directly and read the results from the controllers for stages, currency
 * and abilities. Much of it concerns actions that take effect later, such as a wave waiting for
 * the tutorial or a replay after a revive, and what a restart must do to them. Time scale and
 * pause are checked as well, since popups, the tutorial and auto-play change them.
 */
#include <gmock/gmock.h>

#include "battle/enemies/enemy_manager.h"
#include "battle/field/map_controller.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/turrets/tower_manager.h"
#include "config/developer_switches.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "framework/common/time_controller.h"
#include "framework/popup/popup_manager.h"
#include "player/controllers/ability_controller.h"
#include "player/controllers/currency_controller.h"
#include "player/controllers/stage_controller.h"
#include "player/models/tutorial_model.h"
#include "player/save_refusals.h"
#include "support/game/battle_game.h"
#include "widgets/ports/tutorial_port.h"
#include "widgets/scenes/game_scenes.h"

namespace redoubt {
namespace {

struct StageMode : testing::Test {
    // Jumps straight to the final wave and clears it, which ends the stage without playing the
    // waves between.
    void ClearLastWave() {
        battle.SetWave(battle.maxWave);
        game.ClearWave();
    }

    /// Counts the enemies that come out while the wave's own number should.
    int CountSpawned(ObjectIndex kind) {
        game.Wait(16);
        return EnemyManager::instance->GetCountSpawnEnemy(kind);
    }

    BattleGame game;
    GamePlayManager& battle = BattleGame::Battle();
};

TEST_F(StageMode, KillsPayAndTheLastOneBringsTheNextWave) {
    const std::int64_t before = battle.currency.Get();
    // The first wave consists of soldier_01 alone, so the count of that kind equals the number of
    // enemies remaining.
    EXPECT_EQ(battle.remainEnemy(), battle.GetTotalAmountEnemy(ObjectIndex::soldier_01));
    game.ClearWave();
    EXPECT_EQ(battle.GetWaveCurrent(), 2);
    EXPECT_GT(battle.combatCoinEarn, 0);
    // The currency grows by exactly the coins earned from kills; clearing the wave adds nothing
    // else.
    EXPECT_EQ(battle.currency.Get(), before + battle.combatCoinEarn);
    EXPECT_EQ(battle.remainEnemy(), battle.totalEnemyOnWave.Get());
    game.Expect(fmt::format("Wave 2/{}", battle.maxWave));
}

TEST_F(StageMode, AVictoryIsGradedByTheBaseAndPaysItsItemsOnlyTheFirstTime) {
    const auto hammers = [] { return static_cast<int>(AbilityController::GetCount(AbilityIndex::hammer)->Get()); };
    // Plays one victory with the given hit points and returns the gold it paid. Popups left from
    // the previous victory are removed first, so they cannot affect the new run.
    const auto winWith = [&](int hp) {
        const std::int64_t before = CurrencyController::GetCurrencyGold();
        PopupManager::instance->GetNode().DestroyChildren();
        battle.StartStage();
        battle.hpMainBase.Set(hp);
        ClearLastWave();
        return CurrencyController::GetCurrencyGold() - before;
    };
    const int hammersBefore = hammers();

    const std::int64_t first = winWith(4);
    EXPECT_EQ(StageController::GetAmountStar(1), 1);
    // The battle stands still from the moment of victory, before the popup has appeared.
    EXPECT_EQ(TimeController::timeScaleGame(), 0);
    EXPECT_NE(StageController::GetStage(2), nullptr);
    const int hammersAfter = hammers();
    EXPECT_GT(hammersAfter, hammersBefore);
    game.Until("PopupVictory");

    // A repeated victory still pays gold, but less, and brings no more hammers.
    EXPECT_LT(winWith(1), first);
    EXPECT_EQ(hammers(), hammersAfter);
    // The limits for the stars lie at 5 and 10 hit points: 4 gave one star, 5 and 9 give two, 10
    // gives three. Hit points only rise here, so a kept best result cannot hide a wrong grade.
    for (auto [hp, stars] : {std::pair{5, 2}, {9, 2}, {10, 3}}) {
        winWith(hp);
        EXPECT_EQ(StageController::GetAmountStar(1), stars) << hp;
    }
}

TEST_F(StageMode, OnAFullDiskAVictoryIsStillWonAndPaid) {
    const std::int64_t gold = CurrencyController::GetCurrencyGold();
    const int hammers = AbilityController::GetCount(AbilityIndex::hammer)->Get();
    {
        // Saving fails until the victory popup is up. Stars, the next stage, gold and items must
        // be there all the same.
        const FullDisk refusal;
        game.Expect("could not be saved");
        battle.hpMainBase.Set(4);
        ClearLastWave();
        game.Until("PopupVictory");
    }
    EXPECT_EQ(StageController::GetAmountStar(1), 1);
    EXPECT_NE(StageController::GetStage(2), nullptr);
    EXPECT_GT(CurrencyController::GetCurrencyGold(), gold);
    EXPECT_GT(AbilityController::GetCount(AbilityIndex::hammer)->Get(), hammers);
}

TEST_F(StageMode, AFreeReviveGoesOnOnAFullDisk) {
    game.LoseBase();
    game.Until("PopupDefeat");
    {
        // A revive on this stage costs nothing, so there is no payment that would have to be saved
        // before it may go on.
        const FullDisk refusal;
        game.Tap("btnResurrected");
        game.UntilGone("PopupDefeat");
    }
    game.Until([&] { return battle.hpMainBase.Get() > 0 && !battle.isPause.Get(); }, "the stage to go on");
}

TEST_F(StageMode, TheLastEnemyTakingTheLastHitPointIsADefeat) {
    battle.maxWave = 1;
    // The base gets as many hit points as the wave has enemies. If each takes one, the last enemy
    // empties the final wave and the base at the same moment, so victory and defeat are both due.
    // Defeat must win, with a single popup open.
    battle.hpMainBase.Set(battle.remainEnemy());
    // The enemies have to walk the whole path, hence the long limit.
    game.Until("PopupDefeat", 120);
    EXPECT_EQ(battle.remainEnemy(), 0);
    EXPECT_TRUE(battle.isPause.Get());
    EXPECT_EQ(PopupManager::countListPopupOpen(), 1);
    EXPECT_EQ(StageController::GetAmountStar(1), 0);
}

TEST_F(StageMode, ARestartLeavesNothingOfTheRun) {
    const std::int64_t currency = battle.currency.Get();
    // This is a copy, so it keeps the state from before the turret is placed.
    const auto ground = MapController::instance->posEmptyGround;
    const std::size_t obstacles = ObstacleManager::instance->lObstacle.size();
    const float view = Camera::Main()->orthographicSize;
    game.PlaceTurret({1, 2});
    game.ClearWave();
    game.Wait(5);
    ObstacleManager::instance->DespawnObstacleByCheat(50);
    // From here on, one thing after another is changed that a restart has to undo: hit points,
    // speed, zoom, air view, freeze and pause.
    battle.BeAttackMainBase();
    battle.speedUp.Set(SpeedUpType::speedX3);
    battle.zoomInCamType.Set(ZoomInCamType::level3);
    EXPECT_LT(Camera::Main()->orthographicSize, view);
    battle.isEnableAirRx.Set(true);
    battle.EnableFreeze();
    battle.isPause.Set(true);

    battle.RestartStage().Forget();
    // The checks come after just two steps, before enemies of the new first wave have come out.
    game.Step(2);
    EXPECT_EQ(battle.GetWaveCurrent(), 1);
    EXPECT_EQ(battle.currency.Get(), currency);
    EXPECT_EQ(battle.hpMainBase.Get(), battle.maxHpMainBase);
    EXPECT_EQ(TimeController::timeScaleGame(), 1);
    EXPECT_EQ(Camera::Main()->orthographicSize, view);
    EXPECT_FALSE(battle.isEnableAir() || battle.isFreezeEnemies.Get());
    EXPECT_EQ(MapController::instance->posEmptyGround, ground);
    EXPECT_EQ(ObstacleManager::instance->lObstacle.size(), obstacles);
    EXPECT_THAT(TowerManager::instance->lTurret, testing::IsEmpty());
    EXPECT_THAT(EnemyManager::instance->enemyObjects, testing::IsEmpty());
}

TEST_F(StageMode, AWaveThatWaitsForTheTutorialComesOnceHoweverOftenTheStageRestarts) {
    // Holds the first wave back until isOpen is set. Connect returns the connected object, so the
    // test can open the gate later.
    struct Gate : TutorialPort {
        bool isProgressTutorial() const override { return true; }
        bool IsCanStartWave1() const override { return isOpen; }
        bool isOpen = false;
    };
    Gate& gate = Port<TutorialPort>::Connect<Gate>();
    // Each start leaves a wave waiting at the gate. If the earlier one were not dropped, opening
    // the gate would release the wave twice and the count would exceed totalEnemyOnWave.
    battle.StartStage();
    battle.StartStage();
    EXPECT_EQ(CountSpawned(ObjectIndex::soldier_01), 0);
    gate.isOpen = true;
    EXPECT_EQ(CountSpawned(ObjectIndex::soldier_01), battle.totalEnemyOnWave.Get());
}

TEST_F(StageMode, AReviveReplaysTheWaveAfterASecondUnlessTheStageRestarts) {
    BattleGame::SetGeneral("resurrect_health_after_use_gold", "0.7");
    BattleGame::SetGeneral("receive_extra_money_after_resurrect", "33");
    game.ClearWave();
    game.Wait(5);
    game.LoseBase();
    const std::int64_t currency = battle.currency.Get();
    battle.AfterResurrectWithGold().Forget();
    // The full base has 10 hit points, so a share of 0.7 gives 7. The extra money is added at
    // once, while the wave returns only after a second.
    EXPECT_EQ(battle.hpMainBase.Get(), 7);
    EXPECT_EQ(battle.currency.Get(), currency + 33);
    EXPECT_THAT(EnemyManager::instance->enemyObjects, testing::IsEmpty());
    game.Wait(1.1);
    EXPECT_EQ(battle.GetWaveCurrent(), 2);
    EXPECT_EQ(battle.remainEnemy(), battle.totalEnemyOnWave.Get());

    battle.AfterResurrectWithWatchAd().Forget();
    // The restart falls within the second before the replay. Had the replay still come, it would
    // have set the wave's clock back and left about 0.5 after 1.5 seconds; more than 1.4 shows
    // that it did not.
    battle.StartStage();
    game.Wait(1.5);
    EXPECT_GT(battle.timeFromStartWave, 1.4);
}

TEST_F(StageMode, AReviveThatLeavesTheBaseWithNoHitPointsLosesAgain) {
    BattleGame::SetGeneral("resurrect_health_after_use_gold", "0");
    game.LoseBase();
    game.Until("PopupDefeat");
    // The first popup is removed so that the wait below can only be met by a second one.
    PopupManager::instance->GetNode().DestroyChildren();
    game.Step(1);
    battle.AfterResurrectWithGold().Forget();
    // A share of 0 leaves the base at 0 hit points, and the battle must notice this again without
    // an enemy's hit.
    EXPECT_EQ(battle.hpMainBase.Get(), 0);
    game.Until("PopupDefeat");
    EXPECT_TRUE(battle.isPause.Get());
}

TEST_F(StageMode, RevivesAreFreeOnTheFirstStagesAndThenDearerUpToACapAndALimit) {
    BattleGame::SetGeneral("resource_cost_to_resurrect_init", "100");
    BattleGame::SetGeneral("resource_cost_to_resurrect_add", "50");
    BattleGame::SetGeneral("max_resource_cost_to_resurrect", "180");
    BattleGame::SetGeneral("number_time_to_resurrect_in_a_stage", "3");
    EXPECT_EQ(battle.GetResurrectGold(), 0);
    EXPECT_TRUE(battle.IsUnlimitResurrect());

    // No stage is free any more, so the prices set above apply from here.
    BattleGame::SetGeneral("max_stage_applied_for_free_revive", "0");
    CurrencyController::SetCurrencyGold(430);
    // This revive neither raises the price nor uses up the limit: the first paid one below still
    // costs 100, and three are still allowed.
    battle.AfterResurrectWithWatchAd().Forget();
    // The prices are 100, then 150, then 200 capped at 180, so 430 gold goes to 330, 180 and 0.
    for (int goldLeft : {330, 180, 0}) {
        EXPECT_TRUE(battle.IsEnoughGold() && !battle.IsMaxResurrected());
        battle.AfterResurrectWithGold().Forget();
        EXPECT_EQ(CurrencyController::GetCurrencyGold(), goldLeft);
    }
    EXPECT_TRUE(battle.IsMaxResurrected() && !battle.IsEnoughGold());
    // A limit of 0 means that revives are not limited.
    BattleGame::SetGeneral("number_time_to_resurrect_in_a_stage", "0");
    EXPECT_FALSE(battle.IsMaxResurrected());
}

TEST_F(StageMode, TheTutorialsBattleRunsAtDoubleSpeedAlsoAfterARestart) {
    GetPlayerModel<TutorialModel>().isCompleteTutorialGameplay.Set(false);
    // The second round shows that a restart sets the double speed again instead of returning to 1.
    for (int start = 0; start < 2; ++start) {
        battle.StartStage();
        EXPECT_EQ(TimeController::timeScaleGame(), 2);
    }
}

TEST_F(StageMode, ComingBackFromTheBackgroundFindsTheBattlePaused) {
    Application::SetPaused(true);
    // The pause must outlast the return, so the player resumes the battle and not the platform.
    Application::SetPaused(false);
    EXPECT_TRUE(battle.isPause.Get());
}

TEST_F(StageMode, AutoPlayLeavesForTheMenuWithoutAVictory) {
    // Auto-play is switched on before the start, because the start is what sets the speed to
    // speedX3.
    AutoPlay::isAutoPlayRx().Set(true);
    battle.StartStage();
    EXPECT_EQ(battle.speedUp.Get(), SpeedUpType::speedX3);
    ClearLastWave();
    AutoPlay::isAutoPlayRx().Set(false);
    game.UntilScene(SceneName::menu);
    // Winning under auto-play records no stars.
    EXPECT_EQ(StageController::GetAmountStar(1), 0);
}

}  // namespace
}  // namespace redoubt
