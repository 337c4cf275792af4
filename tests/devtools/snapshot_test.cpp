/*
 * Checks that a saved battle comes back as it was, by writing the battle out as sorted lines of
 * text before the save and again after the load. Where two such moments are compared, the battle
 * is paused before the save, so that positions and cooldowns stand still in between. Some tests go
 * through the cheat popup and others call CheatModelController directly. Loading is a task spread
 * over frames, so the game has to run on for a while before the result is read.
 */
#include "battle/abilities/ability_manager.h"
#include "battle/abilities/ability_object.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/field/map_controller.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/turrets/tower_manager.h"
#include "config/tables/enemy_config.h"
#include "config/tables/enemy_spawn_config.h"
#include "devtools/dev_game.h"
#include "devtools/snapshots/cheat_model_controller.h"
#include "engine/core/enum_names.h"
#include "player/models/cheat_model.h"
#include "support/game/bot/bot.h"

namespace redoubt {
namespace {

const std::vector<Ref<EnemyObject>>& Enemies() {
    return EnemyManager::instance->enemyObjects;
}

/// All that a snapshot is to bring back, as text.
std::vector<std::string> Moment() {
    const GamePlayManager& battle = BattleGame::Battle();
    std::vector lines{fmt::format("wave {} left {} hp {} coins {}", battle.GetWaveCurrent(), battle.remainEnemy(),
                                  int{battle.hpMainBase.Get()}, std::int64_t{battle.currency.Get()})};
    for (const auto& turret : TowerManager::instance->lTurret) {
        // An ended cooldown may be any amount below zero, so it is written as 0.0; otherwise two
        // equal turrets could differ by how long ago theirs ran out.
        lines.push_back(fmt::format("{} {} at {},{} stand-in {:.1f}", EnumName(turret->objectType), turret->level,
                                    turret->posArray.x, turret->posArray.y,
                                    std::max(0.0, turret->RemainCooldownChangeTurret())));
    }
    for (const auto& obstacle : ObstacleManager::instance->lObstacle)
        lines.push_back(
            fmt::format("obstacle {},{} hp {}", obstacle->posArray.x, obstacle->posArray.y, obstacle->Hp()));
    for (const auto& ability : AbilityManager::instance->abilitysOnMap)
        lines.push_back(fmt::format("{} {:.1f}", EnumName(ability->abilityType()), ability->remainCooldownActivity()));
    for (const auto& enemy : Enemies()) {
        lines.push_back(fmt::format("{} hp {} burns {:.1f} has {:.2f} to go", EnumName(enemy->objectIndex), enemy->Hp(),
                                    std::max(0.0, enemy->RemainCooldownBurn()), enemy->GetRangeWithMainBase()));
    }
    // Restoring may list objects in another order, which sorting hides. Equal lines stay, so a
    // lost or doubled enemy still shows.
    std::ranges::sort(lines);
    return lines;
}

// The wait gives a load time to finish. A save leaves popups open for the caller to close, whereas
// a successful load is expected to close them itself.
void Confirm(Driver& game, std::string_view button) {
    OpenCheats(game, "btnCheatBalance");
    game.Tap(button);
    game.Tap("btnYes");
    game.Wait(1);
}

TEST(Snapshots, BringABattleBackPausedAlsoAfterARestart) {
    BattleGame game(GameModeType::normal, 2, {}, withDevTools);
    // Nothing is saved yet, so this load must end in a message and leave the battle alone.
    Confirm(game, "btnLoadData");
    game.Expect("You have not saved stage 2 data");
    PopupManager::CloseAllPopup();

    PlayBattle(game, {.untilWave = 2});
    game.Until([] { return !Enemies().empty(); }, "an enemy", 60);
    game.Battle().isPause.Set(true);
    // A burn is something that a freshly started wave would not have, so restoring the wave alone
    // cannot pass.
    Enemies()[0]->SetDmgBurn(0.01f);
    ObstacleManager::instance->DespawnObstacleByCheat(50);
    game.Wait(2);
    Confirm(game, "btnSaveData");
    game.Expect("Save data gameplay success!");
    const auto saved = Moment();
    PopupManager::CloseAllPopup();

    game.Battle().isPause.Set(false);
    game.ClearWave();
    // Without a difference here, the equality after the load would prove nothing.
    ASSERT_NE(Moment(), saved);
    Confirm(game, "btnLoadData");
    EXPECT_EQ(Moment(), saved);
    // The battle was running when the load began, so the pause can only come from the snapshot.
    EXPECT_TRUE(game.Battle().isPause.Get());
    EXPECT_EQ(PopupManager::countListPopupOpen(), 0);

    // The first game ends here, so the next load depends on what was stored beyond it. The same
    // stage must be entered, as snapshots are kept by stage.
    game.Restart();
    EnterBattle(game, GameModeType::normal, 2);
    Confirm(game, "btnLoadData");
    EXPECT_EQ(Moment(), saved);
    // The battle came back paused, and this tap lets it run. Clearing the restored wave 2 must
    // then lead to wave 3, which shows that the enemies brought back count towards their wave.
    game.Tap("btnPause");
    game.ClearWave();
    EXPECT_EQ(game.Battle().GetWaveCurrent(), 3);
    EXPECT_TRUE(Enemies().empty());
}

TEST(Snapshots, KeepStandInsAndPlacedAbilitiesWithinARun) {
    BattleGame game(GameModeType::normal, 1, {}, withDevTools);
    // Paused from the start, so the cooldowns set below are not used up by the steps and the wait.
    game.Battle().isPause.Set(true);
    const MapController& map = *MapController::instance;
    const Vec2 pos = *map.posEmptyGround.begin();
    const Vec2i cell = map.mapData->WorldToArrCoord(pos);
    TowerObject& beneath = game.PlaceTurret(cell, ObjectType::radar_tower);
    // The cannon goes on the radar's own cell and names it as the tower before it, so the snapshot
    // must bring back two turrets on one cell.
    TowerManager::instance
        ->SpawnTurret({.objectType = ObjectType::cannon_tower, .pos = pos, .posArray = cell, .towerBefore = beneath})
        .Forget();
    // The spawn task is not awaited. These frames let it finish, or at(1) below would throw.
    game.Step(3);
    TowerManager::instance->lTurret.at(1)->RestartCooldownChangeTower(1.5);
    AbilityManager::instance->SpawnAbility(AbilityIndex::barricade, map.GetPath(1, 1)[3].position)
        ->SetRemainCooldown(1);

    CheatModelController::SaveDataStage(1);
    const auto saved = Moment();
    CheatModelController::LoadDataStage(1).Forget();
    game.Wait(1);
    EXPECT_EQ(Moment(), saved);
}

TEST(Snapshots, PutACarriersTroopsBackOnTheirWayAndCountThem) {
    BattleGame game(GameModeType::normal, 1, {}, withDevTools);
    // Searches the spawn table for the first wave with a unit that has child enemies, so the test
    // goes on working when the stages are rebalanced.
    const auto findCarrier = []() -> std::pair<int, int> {
        for (const auto& stage : RowsOf<EnemySpawnConfig>()) {
            for (const auto& wave : stage.waveObjects) {
                for (const auto& group : wave.lGroupHaveEnemy) {
                    if (ConfigManager::GetConfig<EnemyConfig>().GetObj(group.unit_type)->GetAmountChildEnemy() > 0)
                        return {stage.stage, wave.wave};
                }
            }
        }
        Fail("no stage has a carrier");
    };
    const auto [stage, wave] = findCarrier();
    EnterBattle(game, GameModeType::normal, stage);
    // The wait below may last 300 seconds, and a base that fell meanwhile would end the battle.
    game.Battle().hpMainBase.Set(1000);
    game.Battle().SetWave(wave);
    const auto hasTroopsAndNoCarrier = [] {
        // Spawn lines count from 1, so a number below 1 tells unloaded troops from enemies of the
        // spawn table. The first condition also keeps an empty list from passing, for which all_of
        // alone would be true.
        return std::ranges::any_of(Enemies(), [](const auto& enemy) { return enemy->numberLine < 1; }) &&
               std::ranges::all_of(Enemies(), &EnemyObject::IsCanBeAttack);
    };
    game.Until(hasTroopsAndNoCarrier, "a carrier to unload", 300);
    game.Battle().isPause.Set(true);

    CheatModelController::SaveDataStage(stage);
    const auto saved = Moment();
    CheatModelController::LoadDataStage(stage).Forget();
    game.Wait(1);
    EXPECT_EQ(Moment(), saved);

    // Edits the stored snapshot itself, giving a path point far past the end of any path. The load
    // must still bring every enemy back, though where they stand is not compared, just the number
    // of lines.
    for (auto& enemy : CheatModelController::GetStage(stage, true)->enemySpawns) enemy.targetPointIdx = 1'000'000;
    CheatModelController::LoadDataStage(stage).Forget();
    game.Wait(1);
    EXPECT_EQ(Moment().size(), saved.size());
}

TEST(Snapshots, BringTheEnemiesBackOneAfterAnother) {
    BattleGame game(GameModeType::normal, 2, {}, withDevTools);
    PlayBattle(game, {.untilWave = 2});
    game.Until([] { return Enemies().size() >= 3; }, "three enemies", 60);
    game.Battle().isPause.Set(true);
    CheatModelController::SaveDataStage(2);
    const auto saved = Moment();

    CheatModelController::LoadDataStage(2).Forget();
    std::vector<std::size_t> counts;
    // Records the number of enemies whenever it changes. At two frames an enemy, 60 frames are
    // enough for nearly 30 of them.
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        if (counts.empty() || counts.back() != Enemies().size()) counts.push_back(Enemies().size());
    }
    // After the restart empties the map, each comes two frames after the one before.
    const std::size_t enemies = CheatModelController::GetStage(2, true)->enemySpawns.size();
    ASSERT_EQ(counts.back(), enemies);
    // Looks for a rise of more than one. Counts of 3 0 1 2 3 pass, as the fall to 0 is the
    // restart, while 3 0 2 3 fail because two enemies came in one frame.
    EXPECT_TRUE(std::ranges::adjacent_find(counts, [](std::size_t a, std::size_t b) { return b > a + 1; }) ==
                counts.end())
        << fmt::format("{}", fmt::join(counts, " "));
    EXPECT_EQ(Moment(), saved);
}

TEST(Snapshots, KeepATeleportedEnemyOnTheMap) {
    BattleGame game(GameModeType::normal, 2, {}, withDevTools);
    PlayBattle(game, {.untilWave = 2});
    game.Until([] { return !Enemies().empty(); }, "an enemy", 60);
    Enemies()[0]->TeleportToBeginning();
    // A single frame passes, so that the save falls while the enemy is still away.
    game.Step();
    CheatModelController::SaveDataStage(2);
    // Away, it waits far off the map, where restored it would hold up the wave for good.
    const CheatEnemyModelItem& saved = CheatModelController::GetStage(2, true)->enemySpawns.at(0);
    EXPECT_TRUE(MapController::instance->mapData->viewport().Contains({saved.posX, saved.posY}));
}

}  // namespace
}  // namespace redoubt
