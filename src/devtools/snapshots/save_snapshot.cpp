/*
 * Records the running campaign battle so that it can be rebuilt later. SaveDataStage lets each
 * helper copy its part from the battle's managers into a local snapshot, then puts the finished
 * snapshot over the stored one and saves the player's model. GetStage is the lookup that saving
 * and loading share; it adds an entry for a stage just when none is found.
 */
#include "battle/abilities/ability_manager.h"
#include "battle/abilities/ability_object.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/hud/ui_gameplay_normal_view.h"
#include "battle/modes/game_play_manager.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/turrets/tower_gun_object.h"
#include "battle/turrets/tower_manager.h"
#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "config/tables/turret_config.h"
#include "devtools/snapshots/cheat_model_controller.h"
#include "framework/toast/toast_manager.h"
#include "player/models/cheat_model.h"
#include "player/saves/player_model_manager.h"

namespace redoubt {
namespace {

void SaveTurret(CheatStageModelItem& snapshot) {
    for (const Ref<TowerObject>& turret : TowerManager::instance->lTurret) {
        // Null for a turret that is not a gun; such a turret, and a gun without a fire cooldown,
        // is saved with 0.
        const auto* gun = dynamic_cast<const TowerGunObject*>(turret.Get());
        // Temporary turrets go into a list of their own, because loading has to set the permanent
        // ones first. The -1 in remainChange belongs to a permanent one and is not read back.
        const bool isVirtual = turret->IsTowerVirtual();
        (isVirtual ? snapshot.turretVirtualModelItems : snapshot.turretModelItems)
            .push_back({
                .turret = turret->ObjCfg().index,
                .posArrayX = turret->posArray.x,
                .posArrayY = turret->posArray.y,
                .remainFire = gun && gun->cooldownFire ? static_cast<float>(gun->cooldownFire->remain) : 0,
                .remainHero = static_cast<float>(turret->GetRemainCooldownHero()),
                .remainChange = isVirtual ? static_cast<float>(turret->RemainCooldownChangeTurret()) : -1,
                .rotation = turret->GetBarrelRotation(),
            });
    }
}

// Just the listed obstacles are recorded. A cell without a record is what tells LoadObstacle that
// its obstacle had been destroyed.
void SaveObstacle(CheatStageModelItem& snapshot) {
    for (const auto& obstacle : ObstacleManager::instance->lObstacle)
        snapshot.obstacleModelItems.push_back({obstacle->posArray.x, obstacle->posArray.y, obstacle->Hp()});
}

CheatAbilityModelItem RecordOf(AbilityIndex ability) {
    AbilityManager& abilities = *AbilityManager::instance;
    CheatAbilityModelItem record{ability, CheatAbilityModelItem::notPlaced, CheatAbilityModelItem::notPlaced};

    // If several of a kind are on the map, the first one found is kept.
    const auto placed = std::ranges::find(abilities.abilitysOnMap, ability, &AbilityObject::abilityType);
    if (placed != abilities.abilitysOnMap.end()) {
        record.posX = (*placed)->Position().x;
        record.posY = (*placed)->Position().y;
        record.remainLifeTime = static_cast<float>((*placed)->remainCooldownActivity());
    }

    // A null result means that the ability waits on the inventory's shared cooldown. Its full
    // duration is saved too, since LoadAbility restarts it before setting what remains.
    if (const ObjAbilityCooldown* own = abilities.GetInfoCooldown(ability, true)) {
        record.remainWaitActive = static_cast<float>(own->cooldown.remain);
    } else {
        // The cast throws std::bad_cast for any other view, so this relies on SaveDataStage
        // turning other modes away.
        const Cooldown& bag = dynamic_cast<UIGameplayNormalView&>(*UIGameplayView::instance).GetCooldownInventory();
        record.durationWaitActive = static_cast<float>(bag.duration);
        record.remainWaitActive = static_cast<float>(bag.remain);
    }
    return record;
}

void SaveAbility(CheatStageModelItem& snapshot) {
    // Each ability in the table gets a record, placed or not, as its wait has to be kept in both
    // cases.
    for (const AbilityConfigItem* row : ConfigManager::GetConfig<AbilityConfig>().GetAllAbility())
        snapshot.abilityModelItems.push_back(RecordOf(GetAbilityType(row->index)));
}

void SaveOther(CheatStageModelItem& snapshot) {
    const GamePlayManager& battle = *GamePlayManager::instance;
    snapshot.otherModelItem = {
        .remainHpMainBase = battle.hpMainBase.Get(),
        .currency = battle.currency.Get(),
        .wave = battle.waveCurrent.Get(),
        .remainBuffAddGold = battle.amountReceviedGold.Get(),
        .isBuffPlusGold = battle.buffActivatingRx.Contains(AdBuffType::buff_gold_kill_object),
        .speedUp = battle.speedUp.Get(),
        .totalDieEnemy = EnemyManager::instance->amountDieEnemy.Get(),
        .remainFreeze = static_cast<float>(battle.RemainCooldownFreeze()),
    };
}

// Maximum health, speed and stars are kept for each enemy, since LoadEnemy hands them to
// SpawnEnemy.
void SaveSpawnEnemy(CheatStageModelItem& snapshot) {
    for (const Ref<EnemyObject>& enemy : EnemyManager::instance->enemyObjects) {
        snapshot.enemySpawns.push_back({
            .indexEnemy = enemy->objectIndex,
            .posX = enemy->PositionOnRoute().x,
            .posY = enemy->PositionOnRoute().y,
            .remainBurn = static_cast<float>(enemy->RemainCooldownBurn()),
            .remainActiveBurn = static_cast<float>(enemy->RemainCooldownEachBurn()),
            .remainHp = enemy->Hp(),
            .indexEnemyOnGroup = enemy->indexEnemyOnGroup,
            .numberLayer = enemy->numberLayer,
            .numberLine = enemy->numberLine,
            .targetPointIdx = enemy->targetPointIdx(),
            .maxHp = enemy->maxHp,
            .moveSpeed = enemy->baseMoveSpeed,
            .amountStar = enemy->amountStar,
        });
    }
    // The group's indexEnemy is also what CountLandedTroops takes as the number of units already
    // sent.
    for (const auto& [index, group] : EnemyManager::instance->dictSpawnEnemy)
        snapshot.groupEnemyModelItems.push_back({index, group.indexEnemy, static_cast<float>(group.cooldown.remain)});
}

}  // namespace

CheatStageModelItem* CheatModelController::GetStage(int stage, bool isIngoreCreateNew) {
    auto& snapshots = GetPlayerModel<CheatModel>().stageModelItems;
    const auto found = std::ranges::find(snapshots, stage, &CheatStageModelItem::stage);
    // The pointer leads into the list itself, so do not hold it across a change to the list.
    if (found != snapshots.end()) return &*found;
    return isIngoreCreateNew ? nullptr : &snapshots.emplace_back(CheatStageModelItem{.stage = stage});
}

void CheatModelController::SaveDataStage(int stage) {
    if (!GamePlayManager::instance || GamePlayManager::instance->gameModeType != GameModeType::normal) return;
    // Built apart from the stored one, so an exception halfway leaves the previous snapshot as it
    // was.
    CheatStageModelItem snapshot{.stage = stage};
    SaveTurret(snapshot);
    SaveObstacle(snapshot);
    SaveAbility(snapshot);
    SaveOther(snapshot);
    SaveSpawnEnemy(snapshot);

    *GetStage(stage, false) = std::move(snapshot);
    GetPlayerModel<CheatModel>().Save();
    ToastManager::DisplayNoLocalizedToast("Save data gameplay success!");
}

}  // namespace redoubt
