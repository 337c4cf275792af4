/*
 * Describes the impact effect for each shooting turret as a stack of emitters. `ImpactTemplates`
 * mixes flashes, sparks and smoke, and `Impact` turns such a list into a builder for the pool. The
 * emitters never start by themselves; `ImpactObject::RunVfx` makes them emit.
 */
#include "battle/combat/template_parts.h"
#include "battle/effects/effect_templates.h"
#include "battle/effects/impact_manager.h"

namespace redoubt {
namespace {

// Size varies by 15 percent either way, so repeated hits do not look alike: 0.7 gives 0.595 to
// 0.805.
ParticleSettings Flash(std::string_view key, float size, float seconds) {
    return {.sprite = BattleSprite(key),
            .lifetime = seconds,
            .radius = {0, 0.16f},
            .size = {size * 0.85f, size * 1.15f},
            .rotation = {0, 360},
            .sizeOverLife = {{0, 0.55f}, {0.3f, 1}, {1, 0.8f}}};
}

// Speed follows size, so larger sparks also fly further. A size of 0.2 gives speeds from 1.8 to 3.
ParticleSettings Spark(Color color, float size) {
    return {.sprite = BattleSprite("fx/spark"),
            .lifetime = {0.16f, 0.3f},
            .radius = 0.1f,
            .speed = {size * 9, size * 15},
            .drag = 5,
            .size = size,
            .stretch = {0.4f, 1},
            .rotation = 90,
            .alignToVelocity = true,
            .color = color};
}

ParticleSettings Puff() {
    return {.sprite = BattleSprite("fx/smoke"),
            .lifetime = 0.45f,
            .speed = 0.3f,
            .size = 0.45f,
            .rotation = {0, 360},
            .color = Color::Hex(0x55525e),
            .alphaOverLife = {{0, 0.6f}, {1, 0}},
            .sizeOverLife = {{0, 0.6f}, {1, 1.3f}}};
}

/// The emitters are given back to front.
Template Impact(std::vector<ParticleSettings> emitters) {
    return [emitters = std::move(emitters)](Node& node) {
        node.Add<ImpactObject>();
        int order = 50;
        // Taken by value because the captured list is const and the builder may run again for
        // another pooled object.
        for (ParticleSettings settings : emitters) {
            // Particles already in flight stay where they are when the next hit moves the node.
            settings.worldSpace = true;
            // Without this, enabling an emitter in `RunVfx` would also start it playing, on top of
            // the particles that `Emit` asks for.
            AddParticles(node, std::move(settings), SortingLayerGame::Vfx, order++).playOnEnable = false;
        }
    };
}

}  // namespace

ObjectPool::Entries ImpactTemplates() {
    const ParticleSettings gunSpark = Spark(Color::Hex(0xffe08a), 0.34f);
    const ParticleSettings cannonSpark = Spark(Color::Hex(0xffa93d), 0.2f);
    const ParticleSettings sniperSpark = Spark(Color::Hex(0xa6ffb0), 0.24f);
    // Repeating an entry is how the number of sparks is set: a hit emits one particle from each
    // emitter, so the cannon's three spark entries give three sparks.
    return {
        {.name = "impact_gun_machine", .build = Impact({gunSpark, gunSpark, Flash("fx/impact_gun", 0.7f, 0.13f)})},
        {.name = "impact_cannon",
         .build = Impact({Puff(), cannonSpark, cannonSpark, cannonSpark, Flash("fx/impact_cannon", 0.58f, 0.2f)})},
        {.name = "impact_sniper", .build = Impact({sniperSpark, sniperSpark, Flash("fx/impact_sniper", 0.65f, 0.2f)})}};
}

}  // namespace redoubt
