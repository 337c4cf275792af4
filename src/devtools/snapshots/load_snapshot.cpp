/*
 * Brings the running battle back to a moment kept in the player's data. LoadDataStage restarts the
 * stage, waits some frames and writes the snapshot over the fresh battle: waiting groups, money,
 * wave, obstacles and abilities at once, turrets and enemies through two detached tasks that go on
 * over later frames. The battle can end during a wait, so what follows one checks that its target
 * still exists. A field added to the saving side needs its counterpart here.
 */
#include "battle/abilities/ability_manager.h"
#include "battle/abilities/ability_object.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/field/landing_zone_manager.h"
#include "battle/field/map_controller.h"
#include "battle/hud/ui_gameplay_view.h"
#include "battle/modes/game_play_manager.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/overlay/info_object_presenter.h"
#include "battle/turrets/tower_manager.h"
#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "config/tables/enemy_config.h"
#include "config/tables/enemy_spawn_config.h"
#include "config/tables/row_tools.h"
#include "config/tables/turret_config.h"
#include "devtools/snapshots/cheat_model_controller.h"
#include "engine/core/enum_names.h"
#include "framework/popup/popup_manager.h"
#include "framework/toast/toast_manager.h"
#include "player/models/cheat_model.h"

namespace redoubt {
namespace {

constexpr int framesAfterRestart = 5;
/// A new enemy's first frame puts it at the start of its route.
constexpr int framesBeforePlacing = 2;

template <class Table>
const auto& RowOf(ObjectIndex index) {
    return Required(ConfigManager::GetConfig<Table>().GetObj(index), "the snapshot's {} has no row", EnumName(index));
}

// Filled before LoadOther sets the wave, so the entries are in place when SetWave runs.
void LoadGroupEnemy(const std::vector<CheatGroupEnemyModelItem>& groups) {
    for (const CheatGroupEnemyModelItem& group : groups) {
        EnemyManager::instance->dictSpawnEnemyFromSaveData.insert_or_assign(
            group.indexGroup, ObjInfoSpawnEnemy{Cooldown(group.remainTimeSpawn), group.indexEnemy});
    }
}

void LoadOther(const CheatOtherModelItem& other) {
    GamePlayManager& battle = *GamePlayManager::instance;
    battle.hpMainBase.Set(other.remainHpMainBase);
    battle.SetCurrency(other.currency);
    battle.SetWave(other.wave);
    battle.amountReceviedGold.Set(other.remainBuffAddGold);
    if (other.isBuffPlusGold) battle.buffActivatingRx.Add(AdBuffType::buff_gold_kill_object);
    battle.speedUp.Set(other.speedUp);
    battle.isPause.Set(true);
    EnemyManager::instance->amountDieEnemy.Set(other.totalDieEnemy);
    battle.RestartCooldownFreeze(other.remainFreeze);
}

/// The table's total leaves out the troops that carriers had landed, and the wave would end that many kills early.
void CountLandedTroops(const CheatStageModelItem& snapshot) {
    GamePlayManager& battle = *GamePlayManager::instance;
    if (battle.gameModeType != GameModeType::normal) return;
    const auto* wave = ConfigManager::GetConfig<EnemySpawnConfig>().GetEnemySpawnObjects(*BattleState::stage,
                                                                                         snapshot.otherModelItem.wave);
    // Everything that has appeared so far is either dead or on the field; taking off what the
    // groups sent leaves the troops. With 12 dead, 8 alive and groups that sent 10 and 6, that is
    // 20 - 16 = 4, which are added to the battle's amount.
    int troops = snapshot.otherModelItem.totalDieEnemy + static_cast<int>(snapshot.enemySpawns.size());
    for (const CheatGroupEnemyModelItem& group : snapshot.groupEnemyModelItems) {
        // Capped at the group's size: an index of 7 in a group of 6 units counts as 6. A group
        // index past the wave's list is passed over.
        if (wave && group.indexGroup < std::ssize(wave->lGroupHaveEnemy))
            troops -= std::min(group.indexEnemy, wave->lGroupHaveEnemy.at(group.indexGroup).unit_num);
    }
    battle.AddAmountEnemy(troops);
}

void LoadObstacle(const std::vector<CheatObstacleModelItem>& records) {
    // One that goes unlists itself, so walk a copy.
    for (const auto& obstacle : std::vector(ObstacleManager::instance->lObstacle)) {
        const auto record = std::ranges::find(records, obstacle->posArray, [](const CheatObstacleModelItem& each) {
            return Vec2i{each.posArrayX, each.posArrayY};
        });
        // Obstacles are matched by cell. One without a record was already gone at the moment of
        // saving, so it gets zero health here.
        obstacle->SetHp(record == records.end() ? 0 : record->remainHp);
    }
}

Task<Ref<TowerObject>> SpawnTurret(const CheatTurretModelItem& record, bool isVirtual) {
    const Vec2i cell{record.posArrayX, record.posArrayY};
    // A temporary turret is given the one already standing on its cell as towerBefore, which is
    // why the permanent turrets have to be loaded first.
    const std::vector<Ref<TowerObject>> standing = TowerManager::instance->GetTurrets(cell);
    return TowerManager::instance->SpawnTurret({
        .objectType = RowOf<TurretConfig>(record.turret).type,
        .pos = MapController::instance->mapData->ArrToWorldPos(cell),
        .posArray = cell,
        .levelTurret = GetLevelTower(record.turret),
        .rotation = record.rotation,
        .remainFire = record.remainFire,
        .remainHero = record.remainHero,
        .towerBefore = isVirtual && !standing.empty() ? standing.front() : nullptr,
    });
}

/// It stops if the stage restarts meanwhile.
Task<> LoadTurret(std::vector<CheatTurretModelItem> permanent, std::vector<CheatTurretModelItem> temporary) {
    // Both lists are taken by value because the task is not awaited and can outlast
    // LoadDataStage's snapshot.
    for (const CheatTurretModelItem& record : permanent) {
        if (!co_await SpawnTurret(record, false)) co_return;
    }
    for (const CheatTurretModelItem& record : temporary) {
        const Ref<TowerObject> turret = co_await SpawnTurret(record, true);
        if (!turret) co_return;
        turret->RestartCooldownChangeTower(record.remainChange);
    }
}

void LoadAbility(const CheatAbilityModelItem& record) {
    AbilityManager& abilities = *AbilityManager::instance;
    ObjAbilityCooldown* own = abilities.GetInfoCooldown(record.abilityType, true);
    if (record.remainLifeTime > 0) {
        if (AbilityObject* placed = abilities.SpawnAbility(record.abilityType, {record.posX, record.posY}))
            placed->SetRemainCooldown(record.remainLifeTime);
    }
    // Set after SpawnAbility, so that the saved wait holds whatever placing the ability did to the
    // cooldown.
    if (own) return own->cooldown.SetRemain(record.remainWaitActive);
    // An ability without a cooldown of its own uses the inventory's. The start sets the full
    // length and the next call what is left of it: a duration of 30 with 12 remaining resumes at
    // 12.
    UIGameplayView::instance->StartCooldownInventory(record.durationWaitActive);
    UIGameplayView::instance->SetRemainCooldownInventory(record.remainWaitActive);
}

/// A carrier's troop has no line, and its zone is not saved: it takes the route whose target point is nearest to it.
std::span<const PositionInfo> RouteOf(const CheatEnemyModelItem& record, const EnemyConfigItem& row) {
    std::span<const PositionInfo> best =
        EnemyManager::GetPath(row, std::max(record.numberLine, 1), record.indexEnemyOnGroup, nullptr);
    if (record.numberLine >= 1) return best;

    float nearest = std::numeric_limits<float>::max();
    for (const LandingZoneObject& zone : LandingZoneManager::instance->landingZoneObjects) {
        const Route& route = zone.GetPath(record.indexEnemyOnGroup);
        // A route too short to hold the point is left out, as reading it would go out of range.
        if (record.targetPointIdx < 0 || record.targetPointIdx >= std::ssize(route)) continue;
        const float distance = Distance(route[record.targetPointIdx].position, Vec2{record.posX, record.posY});
        // With target points 40 and 15 away, the second route wins; at equal distance the earlier
        // zone keeps its place.
        if (distance < nearest) std::tie(nearest, best) = std::pair(distance, std::span(route));
    }
    return best;
}

Task<> LoadEnemy(CheatEnemyModelItem record) {
    const EnemyConfigItem& row = RowOf<EnemyConfig>(record.indexEnemy);
    // The route is a view that owns nothing, so it is used just before the first wait; after that
    // the clamped index is enough. A saved index of 9 on a route of 6 points becomes 5.
    const std::span<const PositionInfo> route = RouteOf(record, row);
    const Ref enemy = EnemyManager::instance->SpawnEnemy({.objCfg = &row,
                                                          .line = record.numberLine,
                                                          .indexEnemyOnGroup = record.indexEnemyOnGroup,
                                                          .numberLayer = record.numberLayer,
                                                          .inputHp = record.maxHp,
                                                          .moveSpeed = record.moveSpeed,
                                                          .amountStar = record.amountStar},
                                                         route);
    // The map may have been edited since.
    const int target = std::clamp(record.targetPointIdx, 0, static_cast<int>(route.size()) - 1);

    co_await DelayFrames(framesBeforePlacing);
    if (!enemy || !enemy->IsLive()) co_return;
    enemy->GetNode().SetPosition({record.posX, record.posY});
    enemy->UpdateTarget(target);
    if (record.remainBurn > 0) {
        // The snapshot holds how long the burn still lasts but not its damage, which is read from
        // the table again.
        enemy->SetDmgBurn(RowOf<AbilityConfig>(ObjectIndex::emp_bomb).GetDebuff(DebuffType::burn_dmg));
        enemy->RestartCooldownBurn(record.remainBurn);
    }
    enemy->RestartCooldownEachBurn(record.remainActiveBurn);
    // The spawn was given maxHp, so the current health is set here: an enemy saved with 35 of 100
    // is spawned with 100 and then set to 35.
    enemy->SetHp(record.remainHp);
}

/// One after the other, each settled before the next comes.
Task<> LoadEnemies(std::vector<CheatEnemyModelItem> records) {
    for (const CheatEnemyModelItem& record : records) {
        if (!EnemyManager::instance) co_return;
        co_await LoadEnemy(record);
    }
}

}  // namespace

Task<> CheatModelController::LoadDataStage(int stage) {
    // Asked not to create, so that a failed load leaves no empty snapshot behind.
    const CheatStageModelItem* saved = GetStage(stage, true);
    if (!saved) co_return ToastManager::DisplayNoLocalizedToast(fmt::format("You have not saved stage {} data", stage));
    // A copy, because the waits below leave time for a save to overwrite this entry or to move it
    // as the list grows.
    const CheatStageModelItem snapshot = *saved;

    const Ref<GamePlayManager> battle = GamePlayManager::instance;
    co_await battle->RestartStage();
    co_await DelayFrames(framesAfterRestart);
    if (!battle) co_return;

    // The pause dialog would let the battle run as it closes.
    PopupManager::CloseAllPopup();
    InfoObjectPresenter::instance->DespawnAllArrowPointSpawnEnemy();
    LoadGroupEnemy(snapshot.groupEnemyModelItems);
    LoadOther(snapshot.otherModelItem);
    CountLandedTroops(snapshot);
    LoadObstacle(snapshot.obstacleModelItems);
    LoadTurret(snapshot.turretModelItems, snapshot.turretVirtualModelItems).Forget();
    for (const CheatAbilityModelItem& ability : snapshot.abilityModelItems) LoadAbility(ability);
    LoadEnemies(snapshot.enemySpawns).Forget();
    // Turrets and enemies may still be on their way when this shows, as neither task is awaited.
    ToastManager::DisplayNoLocalizedToast("Load data gameplay success!");
}

}  // namespace redoubt
