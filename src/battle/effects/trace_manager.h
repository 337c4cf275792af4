#pragma once

#include "battle/effects/trace_config.h"
#include "engine/core/math.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

class EnemyObject;
class ObjectPool;
class ParticleSystem;

/// One enemy's trail. The emitter stands at the world's origin, so each mark stays where it was left.
class TraceObject : public Component {
public:
    explicit TraceObject(ParticleSystem& particle) : particle(particle) {}

    void SetData(const EnemyObject& enemy);
    /// `angle` is the enemy's heading, in degrees.
    void RunVfx(Vec2 position, float angle, int count);

private:
    void Start() override;
    void SetSpeed();

    ParticleSystem& particle;
    float rateSpeedAni = 1;
};

class TraceManager : public SceneSingleton<TraceManager> {
public:
    explicit TraceManager(ObjectPool& poolTrace) : poolTrace(poolTrace) {}

    TraceObject& SpawnTrack(const EnemyObject& enemy);
    void DespawnTrace(TraceObject& trace);

    TraceConfig traceConfig;

private:
    ObjectPool& poolTrace;
};

}  // namespace redoubt
