#pragma once

#include <map>
#include <vector>

#include "config/enums/objects.h"
#include "engine/core/math.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

class ObjectPool;
class ParticleSystem;

/// The flash and sparks of one kind of bullet. Its target keeps it and runs it again at every hit.
class ImpactObject : public Component {
public:
    void SetLayer(bool isTargetAirEnemy);
    void SetSize(Vec2 pos, float size);
    /// Each of its emitters gives `count` particles.
    void RunVfx(Vec2 pos, float size, int count);

private:
    void Awake() override;

    std::vector<ParticleSystem*> particles;
};

class ImpactManager : public SceneSingleton<ImpactManager> {
public:
    static constexpr float SIZE_IMPACT_OBSTACLE = 0.8f;
    static constexpr float SIZE_IMPACT_SOLDIER = 0.3f;
    static constexpr float SIZE_IMPACT_VEHICLE = 0.7f;

    explicit ImpactManager(ObjectPool& poolImpact) : poolImpact(poolImpact) {}

    /// Throws for a turret that does not shoot.
    ImpactObject& SpawnImpact(ObjectType type, Vec2 pos, float size);
    void DespawnImpact(ImpactObject& impact);

private:
    ObjectPool& poolImpact;
};

/// The impacts that an enemy or an obstacle holds: one for each kind of turret that has hit it.
class HeldImpacts {
public:
    /// Shows a hit, unless the player has switched effects off.
    void Run(ObjectType turretType, Vec2 pos, float size, bool isAir = false);
    /// The holder calls this as it leaves play.
    void ReturnAll();

private:
    std::map<ObjectType, Ref<ImpactObject>> dictImpactObject;
};

}  // namespace redoubt
