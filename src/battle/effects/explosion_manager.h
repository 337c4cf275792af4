#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

class ExplosionObject;
class ObjectPool;

/// Hands out explosions, which end by themselves. `scale` is roughly the blast's width in tiles; one in the air is
/// drawn over the aircraft.
class ExplosionManager : public SceneSingleton<ExplosionManager> {
public:
    explicit ExplosionManager(ObjectPool& poolExplosion) : poolExplosion(poolExplosion) {}

    ExplosionObject& SpawnExplosion(Vec2 pos, float scale, int numberOrder, bool isAir);
    ExplosionObject& SpawnExplosionMine(Vec2 pos, float scale, int numberOrder, bool isAir);
    ExplosionObject& SpawnExplosionSonicStrike(Vec2 pos, float scale, int numberOrder, bool isAir);
    void DespawnExplosion(ExplosionObject& explosion);
    void DespawnAllExplosion();

private:
    ExplosionObject& Spawn(std::string_view key, Vec2 pos, float scale, int numberOrder, bool isAir);

    ObjectPool& poolExplosion;
};

}  // namespace redoubt
