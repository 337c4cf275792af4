/*
 * Lends out casing emitters from a pool, for the two guns that have them. Spawning only places an
 * emitter and turns it along the line of fire; casings appear when RunVfx is called with a count.
 * Each emitter stays out until it is despawned, singly or with all the others.
 */
#include "battle/projectiles/bullet_shell.h"

#include "battle/combat/facing.h"
#include "battle/effects/effect_playback.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "framework/pool/object_pool.h"

namespace redoubt {
namespace {

// The keys must match the names in BulletShellTemplates. A sniper tower has none and ends in Fail.
std::string_view PoolKeyOf(ObjectType turret) {
    switch (turret) {
        case ObjectType::machine_gun_tower: return "bullet_shell";
        case ObjectType::cannon_tower: return "bullet_shell_cannon";
        default: Fail("a {} throws no shells", EnumName(turret));
    }
}

}  // namespace

void BulletShellObject::Start() {
    FollowGameTime(particle);
}

void BulletShellObject::SetData(Vec2 posStart, Vec2 posEnd) {
    GetNode().SetPosition(posStart);
    GetNode().SetRotation(AngleFromUp(posEnd - posStart));
}

void BulletShellObject::RunVfx(Vec2 posStart, Vec2 posEnd, int count) {
    particle.Emit(count);
    SetData(posStart, posEnd);
}

BulletShellObject& BulletShellManager::SpawnBulletShell(ObjectType type, Vec2 pos, Vec2 posEnd) {
    auto& shell = *poolBulletShell.Spawn<BulletShellObject>(PoolKeyOf(type));
    shell.SetData(pos, posEnd);
    return shell;
}

void BulletShellManager::DespawnBulletShell(BulletShellObject& shell) {
    poolBulletShell.Despawn(shell.GetNode());
}

void BulletShellManager::DespawnAllBulletShell() {
    poolBulletShell.DespawnAll();
}

}  // namespace redoubt
