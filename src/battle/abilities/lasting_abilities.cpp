/*
 * Hooks the effects of the longer-lasting abilities into the affect zone through enter, stay and
 * exit handlers. The kind of handler decides how often an effect fires, and effects that need
 * running time look at the game's time scale first. Updates let the base class go first and then
 * advance the repeating sound.
 */
#include "battle/abilities/lasting_abilities.h"

#include "battle/effects/effect_playback.h"
#include "battle/enemies/enemy_object.h"
#include "config/tables/ability_config.h"
#include "framework/common/time_controller.h"

namespace redoubt {
namespace {

constexpr float teleportDegreesPerSecond = 200;
/// Seconds of real time.
constexpr double gasLingers = 0.3;

bool IsTimeRunning() {
    return TimeController::timeScaleGame() > 0;
}

}  // namespace

void EmpBomb::Update() {
    AbilityObject::Update();
    hum.Step();
}

void EmpBomb::AddEventForAffectZone() {
    EnterAffectZone([this](EnemyObject& enemy) { Ignite(enemy).Forget(); });
}

Task<> EmpBomb::Ignite(Ref<EnemyObject> enemy) {
    // The zone reports an entry once, so one made during a pause waits here. The enemy is checked
    // afterwards, as its state may have changed.
    co_await WaitUntil(IsTimeRunning);
    if (enemy->IsCanBeAttack() && IsApplyEnemy(*enemy)) enemy->SetDmgBurn(cfg->GetDebuff(DebuffType::burn_dmg));
}

void Barricade::AddEventForAffectZone() {
    EnterAffectZone([this](EnemyObject& enemy) {
        if (IsApplyEnemy(enemy)) enemy.EnterBarricade();
    });
    ExitAffectZone([this](EnemyObject& enemy) {
        if (IsApplyEnemy(enemy)) enemy.LeaveBarricade();
    });
}

void Teleport::AddEventForAffectZone() {
    // Stay is reported repeatedly, so an enemy passed over while time stands still gets another
    // chance.
    StayAffectZone([](EnemyObject& enemy) {
        if (IsTimeRunning()) enemy.TeleportToBeginning();
    });
}

void Teleport::Update() {
    AbilityObject::Update();
    img->SetRotation(img->Rotation() + teleportDegreesPerSecond * TimeController::deltaTimeGame());
    hum.Step();
}

void Gas::SetObjectCfg(const AbilityConfigItem& row) {
    AbilityObject::SetObjectCfg(row);
    AudioController::PlaySound(AudioKey::gas);
}

void Gas::Start() {
    AbilityObject::Start();
    FollowGameTime(GetNode());
}

void Gas::OnCompleteCooldown() {
    // A repeated call finds the flag set and starts no second dispersal.
    if (!std::exchange(isDispersing, true)) Disperse().Forget();
}

Task<> Gas::Disperse() {
    co_await Delay(gasLingers);
    DespawnAbility();
}

}  // namespace redoubt
