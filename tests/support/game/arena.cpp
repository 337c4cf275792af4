/*
 * Turns a freshly entered battle into an empty field for tests, and puts turrets and enemies on
 * it. The constructor lets the first wave be set up and then undoes it. Place runs frames until
 * its turret exists, whereas Walker and Stander return their enemy at once.
 */
#include "support/game/arena.h"

#include "battle/field/map_controller.h"
#include "config/config_manager.h"
#include "config/developer_switches.h"
#include "config/tables/enemy_config.h"

namespace redoubt {
namespace {

constexpr int endlessWave = 1'000'000;

void ForbidCriticalShots() {
    CriticalOverrides& overrides = CriticalOverrides::Current();
    overrides.dictCritRateMachine = overrides.dictCritRateCannon =
        overrides.dictCritRateSniper = {{1, 0}, {2, 0}, {3, 0}};
}

}  // namespace

Arena::Arena(GameModeType mode, int stage) : BattleGame(mode, stage) {
    // The clearing below has to follow the set-up of the wave, or that set-up would fill the field
    // and the counters again.
    Until([] { return Battle().isDoneSetWave; }, "the first wave");

    Battle().totalEnemyOnWave.Set(endlessWave);
    Enemies().DespawnAllEnemy();
    Enemies().ResetAmountDieEnemy();
    Enemies().ResetCountSpawnEnemy();
    Battle().dictAmountLayer.clear();
    ForbidCriticalShots();
}

TowerObject& Arena::Place(TurretSpawn spawn) {
    // The cell is derived from pos, so a posArray given by the caller is overwritten.
    spawn.posArray = MapController::instance->mapData->WorldToArrCoord(spawn.pos);
    const auto placing = TowerManager::instance->SpawnTurret(std::move(spawn));
    while (!placing.IsDone()) Step();
    return *placing.Result();
}

EnemyObject& Arena::Walker(ObjectIndex kind, const std::vector<Vec2>& route, double speed, double hp, int stars) {
    Route path;
    for (Vec2 point : route) path.push_back({point});
    const EnemyConfigItem* row = ConfigManager::GetConfig<EnemyConfig>().GetObj(kind);
    return Enemies().SpawnEnemy({.objCfg = row,
                                 .numberLayer = EnemyManager::GetStartLayer(kind),
                                 .inputHp = hp,
                                 .moveSpeed = speed,
                                 .amountStar = stars},
                                path);
}

EnemyObject& Arena::Stander(ObjectIndex kind, Vec2 pos, double hp, float routeLeft) {
    // The route runs straight up from pos and the speed is 0: from (2, 3) with 10 left it ends at
    // (2, 13).
    return Walker(kind, {pos, pos + Vec2{0, routeLeft}}, 0, hp);
}

}  // namespace redoubt
