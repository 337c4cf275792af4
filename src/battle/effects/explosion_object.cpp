/*
 * Runs a pooled explosion from its layer choice to its return to the pool. The two kinds differ in
 * what ends them: one waits for its particle systems, the other for its animation clip. Both then
 * go back through `ExplosionManager`.
 */
#include "battle/effects/explosion_object.h"

#include "battle/combat/sorting_layers.h"
#include "battle/effects/effect_playback.h"
#include "battle/effects/explosion_manager.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace redoubt {

void ExplosionObject::Start() {
    FollowGameTime(GetNode());
}

void ExplosionObject::SetAirborne(bool isAir) {
    const int layer = isAir ? SortingLayerGame::Vfx_above_air_enemy : SortingLayerGame::Vfx;
    // Ground marks are left out of `blast`, so a scorch stays on its own layer even under an
    // airborne explosion.
    for (Renderer* renderer : blast) renderer->sortingLayer = layer;
}

void ExplosionObject::DespawnExplosion() {
    ExplosionManager::instance->DespawnExplosion(*this);
}

void ExplosionVfxObject::Awake() {
    particleSystems = GetNode().GetAllInChildren<ParticleSystem>();
    for (ParticleSystem* particles : particleSystems)
        Subscribe(particles->onFinished, [this] { DespawnIfPlayedOut(); });
}

void ExplosionVfxObject::DespawnIfPlayedOut() {
    // Runs at the end of each particle system, but only the call that finds none still playing
    // despawns the object.
    if (std::ranges::none_of(particleSystems, &ParticleSystem::IsPlaying)) DespawnExplosion();
}

void ExplostionAniObject::Awake() {
    Subscribe(animator->onClipEnd, [this] { DespawnExplosion(); });
}

void ExplostionAniObject::SetOrderInLayer(int number) {
    spriteRenderer->sortingOrder = number;
}

}  // namespace redoubt
