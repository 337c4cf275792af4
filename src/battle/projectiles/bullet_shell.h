#pragma once

#include "config/enums/objects.h"
#include "engine/core/math.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

class ObjectPool;
class ParticleSystem;

/// Throws spent casings out to the side of a line of fire.
class BulletShellObject : public Component {
public:
    explicit BulletShellObject(ParticleSystem& particle) : particle(particle) {}

    /// Stands at `posStart`, facing `posEnd`.
    void SetData(Vec2 posStart, Vec2 posEnd);
    void RunVfx(Vec2 posStart, Vec2 posEnd, int count);

private:
    void Start() override;

    ParticleSystem& particle;
};

class BulletShellManager : public SceneSingleton<BulletShellManager> {
public:
    explicit BulletShellManager(ObjectPool& poolBulletShell) : poolBulletShell(poolBulletShell) {}

    /// Throws for anything but a machine gun or a cannon.
    BulletShellObject& SpawnBulletShell(ObjectType type, Vec2 pos, Vec2 posEnd);
    void DespawnBulletShell(BulletShellObject& shell);
    void DespawnAllBulletShell();

private:
    ObjectPool& poolBulletShell;
};

}  // namespace redoubt
