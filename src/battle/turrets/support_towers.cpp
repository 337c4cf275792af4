/*
 * Runs two turrets that do not shoot but change whatever stands in their zone. Callbacks set up at
 * the start add a modifier to an object when it enters and take it off when it leaves. The value
 * is read from the config at both moments, which works because a placed turret keeps its level.
 */
#include "battle/turrets/support_towers.h"

#include "battle/combat/erase_first.h"
#include "battle/combat/layers.h"
#include "battle/enemies/enemy_object.h"
#include "battle/turrets/tower_gun_object.h"
#include "config/tables/turret_config.h"

namespace redoubt {
namespace {

// Null for whatever is not tagged as a gun, so the zone callbacks pass over it.
TowerGunObject* GunOf(const Collider& collider) {
    return collider.HasTag(TagObject::TOWER_GUN) ? collider.GetNode().Get<TowerGunObject>() : nullptr;
}

}  // namespace

float RadarTower::GetBuffRangeAttack() const {
    return static_cast<float>(ObjCfg().GetBuff(BuffType::increase_attack_range_percent));
}

void RadarTower::AddEventForAffectZone() {
    EnterAffectZone([this](Collider& other) {
        if (TowerGunObject* gun = GunOf(other)) {
            gun->AddAttackRangeModifier(GetBuffRangeAttack());
            towerGuns.emplace_back(gun);
        }
    });
    ExitAffectZone([this](Collider& other) {
        if (TowerGunObject* gun = GunOf(other)) {
            // Must be the same value that was added on entry, or the gun would keep a buff from a
            // radar it has left.
            gun->RemoveAttackRangeModifier(GetBuffRangeAttack());
            EraseFirst(towerGuns, gun);
        }
    });
}

void RadarTower::Update() {
    TowerObject::Update();
    AutoRotationBarrel();
}

float TimeWarper::GetDebuffMove() const {
    // The config holds the share that is taken off: 0.3 there gives a factor of 0.7.
    return 1 - ObjCfg().GetDebuff(DebuffType::decrease_enemy_move_speed_percent);
}

void TimeWarper::AddEventForAffectZone() {
    EnterAffectZone([this](Collider& other) {
        if (EnemyObject* enemy = EnemyObject::Of(other)) enemy->AddMoveSpeedModifier(GetDebuffMove());
    });
    ExitAffectZone([this](Collider& other) {
        if (EnemyObject* enemy = EnemyObject::Of(other)) enemy->RemoveMoveSpeedModifier(GetDebuffMove());
    });
}

void TimeWarper::Update() {
    TowerObject::Update();
    hum.Step();
    AutoRotation2Floor();
    AutoRotationBarrel();
}

void TimeWarper::AutoRotation2Floor() {
    // Mirrors the barrel's angle, so this part spins the other way: 90 degrees becomes 270.
    img2Floor->SetRotation(360 - GetBarrelRotation());
}

}  // namespace redoubt
