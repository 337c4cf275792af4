/*
 * Runs the life of an ability on the map. SetObjectCfg sizes the zone and starts the countdown;
 * Update runs it down and calls one hook near the end and another at the end, which by default
 * despawns the object through AbilityManager. Subclasses act through these hooks and through zone
 * callbacks added at Start.
 */
#include "battle/abilities/ability_object.h"

#include "battle/abilities/ability_manager.h"
#include "battle/combat/formula.h"
#include "battle/enemies/enemy_object.h"
#include "config/tables/ability_config.h"
#include "player/controllers/ability_controller.h"
#include "widgets/ports/tutorial_port.h"

namespace redoubt {
namespace {

/// Seconds for which the gas cloud shows. The freeze itself is the battle's.
constexpr float gasCloudTime = 1;

// Drops colliders that belong to no enemy, so the callbacks need no check of their own.
AffectZone::Callback ForEnemies(std::function<void(EnemyObject&)> callback) {
    return [callback = std::move(callback)](Collider& other) {
        if (EnemyObject* enemy = EnemyObject::Of(other)) callback(*enemy);
    };
}

}  // namespace

void AbilityObject::SetObjectCfg(const AbilityConfigItem& row) {
    // Only the address is kept, so the row must outlive this object. abilityType and IsApplyEnemy
    // read it and need this call first.
    cfg = &row;
    // These two take their range from the upgrade level; for the others rangeAffectZone stays as
    // it was, 0.5 tiles by default.
    if (row.index == ObjectIndex::mine || row.index == ObjectIndex::sonic_strike) {
        const int rangeLevel = AbilityController::GetLevel(row.index, UpgradeType::attack_range)->Get();
        rangeAffectZone = Formula::GetAbilityAttackRange(row.index, rangeLevel).x;
    }
    SetRadius(rangeAffectZone);

    // Only teleport's time depends on an upgrade here; the other abilities pass level 0.
    const int timeLevel = row.index == ObjectIndex::teleport ? AbilityController::GetLevelAbilityTeleport().Get() : 0;
    SetCooldown(row.index == ObjectIndex::gas ? gasCloudTime : Formula::GetTimeActivity(row.index, timeLevel));
}

void AbilityObject::SetCooldown(float duration) {
    cooldownActivity.Restart(duration);
    isStartCooldown = true;
}

AbilityIndex AbilityObject::abilityType() const {
    return GetAbilityType(cfg->index);
}

void AbilityObject::Update() {
    // Nothing counts down before SetCooldown has run, or once the node is due to be destroyed.
    if (!isStartCooldown || GetNode().IsDoomed() || !Tutorial().IsCooldownAbility()) return;
    cooldownActivity.ReduceCooldownDefaultForGameplay();
    if (cooldownActivity.IsFinished()) OnCompleteCooldown();
    // No else ties this to the check above, so an override may be called on an object despawned a
    // moment ago.
    if (cooldownActivity.IsNearComplete()) OnNearCompleteCooldown();
}

void AbilityObject::DespawnAbility() {
    AbilityManager::instance->DespawnAbility(*this);
}

// A row not bound to one environment takes every enemy. Otherwise the two must match: an air row
// passes over an enemy on land.
bool AbilityObject::IsApplyEnemy(const EnemyObject& enemy) const {
    return !cfg->IsOneEnv() || cfg->IsAir() == enemy.IsAir();
}

void AbilityObject::EnterAffectZone(EnemyCallback callback) {
    affectZone->AddCallbackEnterTriger(ForEnemies(std::move(callback)));
}

void AbilityObject::StayAffectZone(EnemyCallback callback) {
    affectZone->AddCallbackStayTrigger(ForEnemies(std::move(callback)));
}

void AbilityObject::ExitAffectZone(EnemyCallback callback) {
    affectZone->AddCallbackExitTrigger(ForEnemies(std::move(callback)));
}

}  // namespace redoubt
