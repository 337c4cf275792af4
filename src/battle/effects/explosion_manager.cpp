/*
 * Takes explosions from one shared pool and sets them up for their place in the battle. The public
 * spawners differ only in the pool key, which has to match a name in `ExplosionTemplates`.
 */
#include "battle/effects/explosion_manager.h"

#include "battle/effects/explosion_object.h"
#include "framework/pool/object_pool.h"

namespace redoubt {

ExplosionObject& ExplosionManager::SpawnExplosion(Vec2 pos, float scale, int numberOrder, bool isAir) {
    return Spawn("explosion", pos, scale, numberOrder, isAir);
}

ExplosionObject& ExplosionManager::SpawnExplosionMine(Vec2 pos, float scale, int numberOrder, bool isAir) {
    return Spawn("explosion-mine", pos, scale, numberOrder, isAir);
}

ExplosionObject& ExplosionManager::SpawnExplosionSonicStrike(Vec2 pos, float scale, int numberOrder, bool isAir) {
    return Spawn("explosion-sonic-strike", pos, scale, numberOrder, isAir);
}

// A pooled object may still carry the state of an earlier blast, so position, layer, size and
// order are set at each spawn.
ExplosionObject& ExplosionManager::Spawn(std::string_view key, Vec2 pos, float scale, int numberOrder, bool isAir) {
    auto& explosion = *poolExplosion.Spawn<ExplosionObject>(key);
    explosion.GetNode().SetPosition(pos);
    explosion.SetAirborne(isAir);
    // With `scale` 2 the node gets 0.25 * 2 = 0.5, and art drawn four tiles wide comes out two
    // tiles wide.
    explosion.areaScale->SetLocalScale(ExplosionObject::scaleNormal * scale);
    explosion.SetOrderInLayer(numberOrder);
    return explosion;
}

void ExplosionManager::DespawnExplosion(ExplosionObject& explosion) {
    poolExplosion.Despawn(explosion.GetNode());
}

void ExplosionManager::DespawnAllExplosion() {
    poolExplosion.DespawnAll();
}

}  // namespace redoubt
