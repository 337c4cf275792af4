/*
 * Lends out bullets from a single pool, choosing the template by the type of the gun. A spawned
 * bullet is loaded with its shot before the caller gets it, and comes back through
 * DespawnBulletObject.
 */
#include "battle/projectiles/bullet_manager.h"

#include "battle/projectiles/bullet_object.h"
#include "config/tables/turret_config.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "framework/pool/object_pool.h"

namespace redoubt {
namespace {

std::string_view PoolKeyOf(ObjectType turret) {
    // These keys must match the names in BulletTemplates.
    switch (turret) {
        case ObjectType::machine_gun_tower: return "bullet_gun";
        case ObjectType::cannon_tower: return "bullet_cannon";
        case ObjectType::sniper_tower: return "bullet_sniper";
        default: Fail("a {} fires no bullets", EnumName(turret));
    }
}

}  // namespace

BulletObject& BulletManager::SpawnBulletObject(const BulletInfo& info) {
    BulletObject& bullet = GetBullet(info.objectsConfigItem->type);
    // A pooled bullet still holds its last flight until SetData replaces it.
    bullet.SetData(info);
    return bullet;
}

BulletObject& BulletManager::GetBullet(ObjectType type) {
    return *poolBulletGun.Spawn<BulletObject>(PoolKeyOf(type));
}

void BulletManager::DespawnBulletObject(BulletObject& bullet) {
    poolBulletGun.Despawn(bullet.GetNode());
}

void BulletManager::DespawnAllBullet() {
    poolBulletGun.DespawnAll();
}

}  // namespace redoubt
