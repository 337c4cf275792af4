/*
 * Runs the life of a pooled unit. `OnSpawn` loads it from its row and clears what the last life
 * left; `Update` then steps teleport, movement, trace and burn. Damage enters through `BeAttack`.
 * A kill, an arrival and a removal all end in `DespawnEmeny`, which acts once per life.
 */
#include "battle/enemies/enemy_object.h"

#include <limits>

#include "battle/combat/erase_first.h"
#include "battle/combat/layers.h"
#include "battle/effects/explosion_manager.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/modes/game_play_manager.h"
#include "battle/overlay/hp_bar.h"
#include "battle/overlay/info_object_presenter.h"
#include "battle/projectiles/bullet_object.h"
#include "config/config_manager.h"
#include "config/developer_switches.h"
#include "config/tables/ability_config.h"
#include "config/tables/enemy_config.h"
#include "engine/core/enum_names.h"
#include "engine/core/numbers.h"
#include "map/routes/route.h"
#include "player/controllers/mission_controller.h"

namespace redoubt {
namespace {

constexpr double DURATION_EACH_BURN = 1;
constexpr int wreckSortingOrder = 100;

/// The nearest float, also for a number beyond what a float holds.
float Narrowed(double value) {
    // C++ does not define the conversion of a double outside the float's range, and
    // `DieAfterValidationTime` deals the largest double as damage.
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -largest, largest));
}

}  // namespace

EnemyObject* EnemyObject::Of(const Collider& collider) {
    return collider.HasTag(TagObject::ENEMY) ? collider.GetNode().Get<EnemyObject>() : nullptr;
}

void EnemyObject::OnSpawn(std::span<const PositionInfo> path, const EnemySpawn& spawn) {
    // Comes first: the range below needs the route and position, and the hit point bar needs
    // `baseMoveSpeed`.
    OnSpawn_movement(path, spawn.moveSpeed);
    rangeWithMainBase = GetRangeWithMainBase();
    isInPlay = true;
    objCfg = spawn.objCfg;
    objectIndex = objCfg->index;
    isAir = objCfg->IsAir();
    numberLine = spawn.line;
    indexEnemyOnGroup = spawn.indexEnemyOnGroup;
    rewardDie = objCfg->GetRewardInCombat(GamePlayManager::instance->gameModeType);
    circleCollider->SetRadius(objCfg->size_collider);

    // Full hit points are whole, with halves going to the even neighbour: 10.5 gives 10 and 11.5
    // gives 12.
    maxHp = static_cast<float>(RoundHalfEven(Narrowed(spawn.inputHp)));
    hp.Set(maxHp);
    hpBar = InfoObjectPresenter::instance->SpawnHpBar(GetNode(), EnumName(objectIndex), hp, maxHp, baseMoveSpeed,
                                                      objCfg->size_collider, true);

    ResetConditions();
    OnSpawn_appearance(spawn);
    if (AutoPlay::isAutoPlay() && AutoPlay::timeEnemyAlive() != 0) DieAfterValidationTime().Forget();
}

void EnemyObject::ResetConditions() {
    isImmortal = false;
    barricadesTouched = 0;
    moveSpeedModify.Clear();
    // Left as the last life ended, the mark would not change for a slow that begins before the first frame's step,
    // and the unit would walk the zone untinted.
    isHaveDebuff.Set(false);
    EndBurn();
    // A completed cooldown lets the first burn hit land in the first burning frame instead of a
    // second later.
    cooldownEachBurn.CompleteCooldown();
    cooldownBurn.CompleteCooldown();
    rustSound.Rewind();
    stunSound.Rewind();
}

Task<> EnemyObject::DieAfterValidationTime() {
    // The setting is in milliseconds. The token ends the wait with this life, or it would kill the
    // unit's next one.
    co_await Delay(AutoPlay::timeEnemyAlive() / 1000.0, lifeWaits.Token());
    BeAttack(std::numeric_limits<double>::max(), false);
}

void EnemyObject::Start() {
    Subscribe(isAffectFromTeleport, [this](bool away) { SetAway(away); });
    StartAppearance();
}

void EnemyObject::Update() {
    // The teleport goes before the movement, which tests the flag set here. The range is taken at
    // the end, after the move.
    UpdateTeleport();
    Update_movement();
    SpawnTrace();
    isHaveDebuff.Set(moveSpeedModify.isHaveDebuff());
    if (GamePlayManager::instance->isFreezeEnemies.Get()) stunSound.Step();
    if (isRust) UpdateBurn();
    rangeWithMainBase = GetRangeWithMainBase();
}

void EnemyObject::SetDmgBurn(float value) {
    // With 200 full hit points and a value of 0.05, each hit takes 10. A second call replaces the
    // damage and restarts the duration; burns do not add up.
    damge_burn = maxHp * value;
    if (!vfxRust) vfxRust = EnemyManager::instance->SpawnVfxRust(*parentEffect, *objCfg);
    vfxRust->SetActive(true);
    cooldownBurn.Restart(ConfigManager::GetConfig<AbilityConfig>()
                             .GetObj(ObjectIndex::emp_bomb)
                             ->GetDurationDebuff(DebuffType::burn_dmg));
    isRust = true;
}

void EnemyObject::UpdateBurn() {
    rustSound.Step();
    if (cooldownEachBurn.IsFinished()) {
        // Adding `remain` carries an overrun into the next wait: at -0.02 the wait is 0.98
        // seconds, which keeps the hits to one a second.
        cooldownEachBurn.Restart(cooldownEachBurn.remain + DURATION_EACH_BURN);
        BeAttack(damge_burn, false);
    }
    cooldownEachBurn.ReduceCooldownDefaultForGameplay();
    // Checked after the hit, so one that falls due in the burn's last frame still lands.
    if (cooldownBurn.IsFinished()) EndBurn();
    cooldownBurn.ReduceCooldownDefaultForGameplay();
}

void EnemyObject::EndBurn() {
    damge_burn = 0;
    isRust = false;
    if (vfxRust) vfxRust->SetActive(false);
}

void EnemyObject::BeAttack(double damage, bool isCriticle) {
    if (!IsCanBeAttack()) return;
    if (isCriticle) InfoObjectPresenter::instance->SpawnCritle(Position());
    hp.Set(hp.Get() - Narrowed(damage));
    if (!IsLive()) StartKilled();
}

void EnemyObject::RunImpact(ObjectType turretType, Vec2 posImpact, float size) {
    impacts.Run(turretType, posImpact, size, isAir);
}

void EnemyObject::StartKilled() {
    GamePlayManager::instance->ReceviedObjectDestroy(Position(), rewardDie);
    MissionController::AddProgress(MissionCategoryType::daily_mission, MissionType::defeat_enemy, 1, false);
    // The unit's hit points are gone by now, so if this count ends the wave, `DespawnAllEnemy`
    // skips it and `Killed` removes it.
    EnemyManager::instance->PlusAmountEnemyDie(objectIndex, 1);
    Killed();
}

void EnemyObject::Killed() {
    // Passes 0 because `StartKilled` has counted this death. The explosion below reads the
    // position after the despawn, so the node must keep its place in the pool.
    DespawnEmeny(0);
    AudioController::PlaySound(AudioKey::destroyObstacle);
    ExplosionManager::instance->SpawnExplosion(Position(), wreckScale, wreckSortingOrder, false);
}

void EnemyObject::OnReachTownhall(bool isActtackBase) {
    if (!isActtackBase) return;
    // The base suffers first, so that the wave's last enemy can still lose the battle.
    if (!AutoPlay::isAutoPlay()) GamePlayManager::instance->BeAttackMainBase();
    DespawnEmeny(1);
}

void EnemyObject::DespawnEmeny(int amountEnemy) {
    // If the attack on the base or a counted death has already removed the unit, the second call
    // stops here and nothing is counted twice.
    if (!std::exchange(isInPlay, false)) return;
    lifeWaits.Cancel();
    ReleaseBullets();
    impacts.ReturnAll();
    DestroyTrace();
    // Must precede the call below, which can re-enter through the death counter and tells units
    // still in play by their hit points.
    hp.Set(0);
    EnemyManager::instance->DespawnEnemy(*this, amountEnemy);
}

void EnemyObject::AddBullet(BulletObject& bullet) {
    bulletObjects.emplace_back(bullet);
}

void EnemyObject::RemoveBullet(const BulletObject& bullet) {
    EraseFirst(bulletObjects, &bullet);
}

void EnemyObject::ReleaseBullets() {
    // `IgoreEnemy` must not call `RemoveBullet` on this unit, as that would change the list during
    // the loop.
    for (const Ref<BulletObject>& bullet : bulletObjects) bullet->IgoreEnemy(*this);
    bulletObjects.clear();
}

}  // namespace redoubt
