#pragma once

#include "battle/projectiles/shot.h"
#include "config/enums/objects.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

class BulletObject;
class ObjectPool;

/// Hands out the bullets of the three guns.
class BulletManager : public SceneSingleton<BulletManager> {
public:
    explicit BulletManager(ObjectPool& poolBulletGun) : poolBulletGun(poolBulletGun) {}

    BulletObject& SpawnBulletObject(const BulletInfo& info);
    /// Throws for a turret that does not shoot.
    BulletObject& GetBullet(ObjectType type);
    void DespawnBulletObject(BulletObject& bullet);
    void DespawnAllBullet();

private:
    ObjectPool& poolBulletGun;
};

}  // namespace redoubt
