/*
 * Shows bullet hits by reusing impact objects instead of spawning one for each hit. `HeldImpacts`
 * takes an impact from the pool at the first hit by a kind of turret, keeps it, and replays it at
 * later hits until `ReturnAll` gives them all back. Emitters sleep between hits, so a replay has
 * to wake them first.
 */
#include "battle/effects/impact_manager.h"

#include "battle/combat/sorting_layers.h"
#include "battle/effects/effect_playback.h"
#include "engine/render/particle_system.h"
#include "framework/pool/object_pool.h"

namespace redoubt {
namespace {

// The keys have to match the names in `ImpactTemplates`. A new shooting turret needs a case here
// and an entry there.
std::string_view PoolKeyOf(ObjectType turret) {
    switch (turret) {
        case ObjectType::machine_gun_tower: return "impact_gun_machine";
        case ObjectType::cannon_tower: return "impact_cannon";
        case ObjectType::sniper_tower: return "impact_sniper";
        default: return "";
    }
}

}  // namespace

void ImpactObject::Awake() {
    particles = GetNode().GetAllInChildren<ParticleSystem>();
    for (ParticleSystem* emitter : particles) {
        FollowGameTime(*emitter);
        // Hundreds of targets each hold an impact, and between hits those should cost nothing.
        Subscribe(emitter->onFinished, [emitter] { emitter->SetEnabled(false); });
    }
}

void ImpactObject::SetLayer(bool isTargetAirEnemy) {
    const int layer = isTargetAirEnemy ? SortingLayerGame::Vfx_above_air_enemy : SortingLayerGame::Vfx;
    for (ParticleSystem* emitter : particles) emitter->sortingLayer = layer;
}

void ImpactObject::SetSize(Vec2 pos, float size) {
    GetNode().SetPosition(pos);
    GetNode().SetLocalScale(size);
}

void ImpactObject::RunVfx(Vec2 pos, float size, int count) {
    SetSize(pos, size);
    for (ParticleSystem* emitter : particles) {
        // The handler set up in `Awake` disables an emitter when it finishes, so it has to be
        // enabled again before `Emit`.
        emitter->SetEnabled(true);
        emitter->Emit(count);
    }
}

ImpactObject& ImpactManager::SpawnImpact(ObjectType type, Vec2 pos, float size) {
    auto& impact = *poolImpact.Spawn<ImpactObject>(PoolKeyOf(type));
    impact.SetSize(pos, size);
    return impact;
}

void ImpactManager::DespawnImpact(ImpactObject& impact) {
    poolImpact.Despawn(impact.GetNode());
}

void HeldImpacts::Run(ObjectType turretType, Vec2 pos, float size, bool isAir) {
    if (!AreEffectsEnabled()) return;
    // The lookup inserts an empty reference for a turret kind that has not hit this target before,
    // and the next line fills it.
    Ref<ImpactObject>& impact = dictImpactObject[turretType];
    if (!impact) impact = ImpactManager::instance->SpawnImpact(turretType, pos, size);
    // Set at each hit, since a pooled impact may last have served a target on the other layer.
    impact->SetLayer(isAir);
    impact->RunVfx(pos, size, 1);
}

void HeldImpacts::ReturnAll() {
    // The map is emptied before the loop starts, so a second call finds nothing and no impact is
    // despawned twice.
    for (const auto& [turretType, impact] : std::exchange(dictImpactObject, {})) {
        if (impact) ImpactManager::instance->DespawnImpact(*impact);
    }
}

}  // namespace redoubt
