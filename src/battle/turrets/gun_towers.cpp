/*
 * Gives the three guns their firing sounds, and lets the sniper swap the usual single target for
 * everything along its line of fire. The base class calls these overrides while it fires: the
 * sound first, then the targets.
 */
#include "battle/turrets/gun_towers.h"

#include "battle/combat/layers.h"
#include "battle/enemies/enemy_object.h"
#include "battle/obstacles/obstacle_manager.h"
#include "widgets/audio/audio_controller.h"

namespace redoubt {
namespace {

/// Longer than any map is wide.
constexpr float lineOfFireLength = 200;

}  // namespace

void MachineGunTower::PlaySoundFire() const {
    AudioController::PlaySound(AudioKey::machine_gun);
}

void CannonTower::PlaySoundFire() const {
    AudioController::PlaySound(AudioKey::cannon);
}

void SniperTower::PlaySoundFire() const {
    AudioController::PlaySound(AudioKey::sniper);
}

ShotTargets SniperTower::ChooseTargets(Vec2 posFire, Vec2 aim) const {
    ShotTargets targets;
    // The ray passes through the aim and on beyond it, so enemies behind the target are hit too.
    for (const RaycastHit& hit : RaycastAll(posFire, aim - posFire, lineOfFireLength, LayerObject::LayerEnemies)) {
        if (EnemyObject* enemy = EnemyObject::Of(*hit.collider)) targets.enemiesTarget.emplace_back(enemy);
    }
    // Obstacles are looked up apart from the ray, and from the turret's own position instead of
    // the muzzle.
    targets.obstacleTagers = ObstacleManager::instance->GetObstacleObjects(Position(), aim, posArray);
    return targets;
}

}  // namespace redoubt
