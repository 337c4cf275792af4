/*
 * Aims a gun and fires it. Each frame picks the marked obstacle and the zone's enemy, then turns
 * the barrel and notes whether it is close enough to its aim; the fixed step counts down and fires
 * when that note, a target and the clock allow it. A shot takes the next barrel, collects targets
 * and damage, hands them to the bullet manager and lets the barrel rest. The level must be set
 * before the gun can fire, since that creates the countdown.
 */
#include "battle/turrets/tower_gun_object.h"

#include <limits>

#include "battle/combat/facing.h"
#include "battle/combat/formula.h"
#include "battle/effects/effect_playback.h"
#include "battle/enemies/enemy_object.h"
#include "battle/modes/game_play_manager.h"
#include "battle/obstacles/obstacle_manager.h"
#include "battle/obstacles/obstacle_object.h"
#include "battle/overlay/turret_widgets.h"
#include "battle/projectiles/bullet_manager.h"
#include "battle/projectiles/bullet_shell.h"
#include "battle/projectiles/muzzle_object.h"
#include "config/tables/turret_config.h"
#include "engine/core/log.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "framework/common/time_controller.h"

namespace redoubt {
namespace {

/// Each second the barrel turns this many times the angle that is left; within `fineAimDegrees`, once that angle.
constexpr float speedRotationNormal = 10;
constexpr float fineAimDegrees = 5;
constexpr Color damageOutline{1, 0, 0, 1};

}  // namespace

void TowerGunObject::Start() {
    TowerObject::Start();
    for (const ObjectBarrel& each : barrels) {
        if (each.animBarrel) FollowGameTime(*each.animBarrel);
    }
    Subscribe(IsActiceOutLineIncreaseDmg, [this](bool active) { SetActiceOutLineIncreaseDmg(active); });
}

void TowerGunObject::OnSpawnTurret(const TurretSpawn& spawn) {
    TowerObject::OnSpawnTurret(spawn);
    // Needs the base step first, which sets the type and level that the config entry is looked up
    // by.
    circleCollider->SetRadius(ObjCfg().size_collider);
}

void TowerGunObject::SetLevel(int newLevel, std::optional<float> carriedFire) {
    // The base goes first because it drops the cached config entry; the figures below must come
    // from the new level.
    TowerObject::SetLevel(newLevel, carriedFire);
    rateFire = Formula::GetFireRate(ObjCfg().index);
    damage = Formula::GetTurretDamage(ObjCfg(), false);
    damageAir = Formula::GetTurretDamage(ObjCfg(), true);
    cooldownFire.emplace(rateFire);
    // An upgraded gun goes on with the wait of the old one: with 0.4 s left there, its first shot
    // comes after 0.4 s and not after a whole interval.
    if (carriedFire) cooldownFire->SetRemain(*carriedFire);
}

void TowerGunObject::UpdateLevel() {
    // Stored before the base call, which passes `remainFire` on to the next level's turret. The
    // countdown must exist, so the level has to be set by then.
    remainFire = static_cast<float>(cooldownFire->remain);
    TowerObject::UpdateLevel();
}

double TowerGunObject::GetFireRate() const {
    // The hero's factor divides the interval: 1 s with a factor of 1.25 becomes 0.8 s.
    return rateFire / HeroFactor(BuffType::increase_fire_rate_percent);
}

float TowerGunObject::GetAttackRange() const {
    // The radar's buff multiplies the hero's: a range of 3 with factors 1.5 and 1.2 gives 5.4. The
    // base `Update` publishes the result each frame, and the zone's radius follows it.
    return TowerObject::GetAttackRange() * attackRangeModifier.GetModifier();
}

ShotDamage TowerGunObject::GetDamage() const {
    constexpr double oneHit = std::numeric_limits<std::int32_t>::max();
    if (GamePlayManager::instance->isEnableFireOneHit.Get()) return {oneHit, oneHit, false};

    const bool isCriticle = Formula::IsHaveCriticle(objectType, level);
    // The factors multiply: a card modifier of 1.5, a hero's 2 and a critical 2 make 6. Both
    // damage figures get the same factor, so one draw decides for both.
    const double factor = dmgModifier->GetModifier() * HeroFactor(BuffType::increase_dmg_percent) *
                          (isCriticle ? Formula::GetCriticleTower(objectType) : 1);
    return {damage * factor, damageAir * factor, isCriticle};
}

void TowerGunObject::Update() {
    TowerObject::Update();
    SetBuff();
    UpdateColor();
    // While paused, the targets and the barrel stay as they were; the countdowns of the base and
    // the buff display above are still visited.
    if (GamePlayManager::instance->isPause.Get()) return;
    obstacleSelectTarget = GetTargetObstacle();
    enemyTarget = GetEnemyTarget();
    RotateBarrel();
}

ObstacleHandle TowerGunObject::GetTargetObstacle() const {
    const GamePlayManager& battle = *GamePlayManager::instance;
    // Uses the range with its buffs, so a marked obstacle can come into reach when a radar or the
    // hero widens it.
    if (!battle.IsObstacleOnRange(Position(), GetAttackRange())) return nullptr;
    return ObstacleManager::instance->GetObstacleObject(battle.posObstacleSelect.Get());
}

// The obstacle goes before the enemy, in the same order as in `ChooseTargets`, so that the barrel
// points at what the shot will hit. An enemy that is no longer live gives no point.
std::optional<Vec2> TowerGunObject::TargetPoint() const {
    if (obstacleSelectTarget) return obstacleSelectTarget->posWorld;
    if (enemyTarget && enemyTarget->IsLive()) return enemyTarget->Position();
    return std::nullopt;
}

void TowerGunObject::RotateBarrel() {
    const std::optional<Vec2> target = TargetPoint();
    const std::optional<Vec2> aim = target ? target : lastTarget;
    if (!isCanRotation || !aim) return;

    const float current = GetBarrelRotation();
    const float wanted = WrapAngle(AngleOf(Normalized(*aim - Position())));
    // Not the shorter way round: across 0 degrees the barrel holds its fire for a frame, and snaps over.
    const float difference = std::abs(current - wanted);
    // Read by `FixedUpdate`. With a limit of 12 degrees, a barrel that is 10 off may fire and one
    // that is 15 off may not. While the barrel rests, the last result stands.
    isCanFire = difference < distanceAngleCanFire;
    const float rate = difference < fineAimDegrees ? 1 : speedRotationNormal;
    // The step shrinks with the angle that is left: 40 degrees off at 0.02 s a frame turns 40 * 10
    // * 0.02 = 8 degrees, while 4 degrees off turns 0.08.
    SetBarrelRotation(TurnTowards(current, wanted, difference * rate * TimeController::deltaTimeGame()));
}

void TowerGunObject::FixedUpdate() {
    // The fixed step can run before `SetLevel` has created the countdown.
    if (!cooldownFire) return;
    if (cooldownFire->IsFinished()) {
        const bool hasTarget = isAttackEnemy() || isAttackObstacle();
        // Returns before the countdown is reduced, so a gun that waits for a target stays ready
        // and fires as soon as it can.
        if (!hasTarget || !isCanFire || TimeController::timeScaleGame() <= 0) return;
        // Whatever is left at the finish goes into the next interval, to keep the average rate: if
        // 0.5 s ended at -0.01, the next wait is 0.49 s. The step that fires also counts towards
        // that wait, as the reduction below still runs.
        cooldownFire->Restart(GetFireRate() + cooldownFire->remain);
        StartFire();
    }
    cooldownFire->ReduceCooldownDefaultForGameplay();
    SetTextCooldownFire();
}

void TowerGunObject::StartFire() {
    if (barrels.empty()) return Log::Error("[ERROR BARREL] missing barrel");
    const ObjectBarrel& firing = barrels[barrelIndex];
    // Moves on before the shot and wraps round: two barrels fire as 0, 1, 0.
    barrelIndex = (barrelIndex + 1) % barrels.size();
    if (firing.animBarrel) firing.animBarrel->SetTrigger("fire");
    Fire(firing);
}

void TowerGunObject::Fire(const ObjectBarrel& firing) {
    const std::optional<Vec2> aim = TargetPoint();
    // `FixedUpdate` checks that a target is set, not that it is live, so there may be nothing to
    // aim at here.
    if (!aim) return;
    PlaySoundFire();
    lastTarget = aim;
    if (AreEffectsEnabled()) firing.muzzleObject->RunMuzzle();

    const Vec2 posFire = firing.pointFile->Position();
    // The bullet leaves from the muzzle, but is told the turret's position as well. The damage is
    // drawn once for the whole shot, however many targets it has.
    BulletManager::instance->SpawnBulletObject({.posTower = Position(),
                                                .posStart = posFire,
                                                .posTarget = *aim,
                                                .targets = ChooseTargets(posFire, *aim),
                                                .speed = ObjCfg().bullet_move_speed,
                                                .damage = GetDamage(),
                                                .objectsConfigItem = &ObjCfg(),
                                                .lv = level});
    RestBarrel().Forget();
}

ShotTargets TowerGunObject::ChooseTargets(Vec2, Vec2) const {
    if (obstacleSelectTarget) return {.enemiesTarget = {}, .obstacleTagers = {obstacleSelectTarget}};
    return {.enemiesTarget = {enemyTarget}, .obstacleTagers = {}};
}

Task<> TowerGunObject::RestBarrel() {
    // Stops `RotateBarrel` until the delay is over, so the barrel keeps the direction of its shot.
    isCanRotation = false;
    co_await Delay(timePauseRotation);
    isCanRotation = true;
    lastTarget.reset();
}

void TowerGunObject::DestroyBulletShell() {
    const auto shell = std::exchange(bulletShellObject, nullptr);
    // The reference is cleared first, so a second call does nothing. `OnDestroy` comes here too,
    // when the manager may already be gone.
    if (shell && BulletShellManager::instance) BulletShellManager::instance->DespawnBulletShell(*shell);
}

void TowerGunObject::SetBuff() {
    buffObject->SetActive(attackRangeModifier.isHaveBuff());
}

void TowerGunObject::UpdateColor() {
    // A modifier of exactly 1 means no extra damage and shows no outline.
    IsActiceOutLineIncreaseDmg.Set(dmgModifier->GetModifier() > 1);
}

void TowerGunObject::SetActiceOutLineIncreaseDmg(bool active) {
    const Color outline = damageOutline.WithAlpha(active ? 1 : 0);
    imgBodyTower->outlineColor = outline;
    for (const ObjectBarrel& each : barrels) each.imgBarrel->outlineColor = outline;
}

void TowerGunObject::StartDisplayDebug() {
    TowerObject::StartDisplayDebug();
    // The base makes no text for an inactive turret, so there may be none to fill.
    if (txtCooldownFire && cooldownFire) txtCooldownFire->SetText(cooldownFire->remain, cooldownFire->duration);
}

void TowerGunObject::SetTextCooldownFire() {
    if (TextCooldownFire* overlay = ShownOverlay()) overlay->SetText(cooldownFire->remain, cooldownFire->duration);
}

}  // namespace redoubt
