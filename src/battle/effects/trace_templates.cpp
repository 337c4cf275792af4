/*
 * Builds the three trail emitters that `TraceManager::SpawnTrack` asks for by name. Lifetimes here
 * are base values, which `TraceObject` speeds up or slows down for each enemy.
 */
#include "battle/combat/template_parts.h"
#include "battle/effects/effect_templates.h"
#include "battle/effects/trace_manager.h"

namespace redoubt {
namespace {

Template Trail(ParticleSettings marks, int layer) {
    marks.worldSpace = true;
    return [marks = std::move(marks), layer](Node& node) {
        auto& particles = node.Add<ParticleSystem>(marks, layer, -1);
        // Marks come only from `TraceObject::RunVfx`, one call at a time.
        particles.playOnEnable = false;
        node.Add<TraceObject>(particles);
    };
}

// A mark stays opaque for 0.3 * 2 = 0.6 seconds and fades over the remaining 1.4.
ParticleSettings GroundMarks(std::string_view key) {
    return {.sprite = BattleSprite(key), .lifetime = 2, .alphaOverLife = {{0.3f, 1}, {1, 0}}};
}

}  // namespace

ObjectPool::Entries TraceTemplates() {
    const ParticleSettings vapour{.sprite = BattleSprite("fx/trail_aircraft"),
                                  .lifetime = 1,
                                  .radius = 0.5f,
                                  .direction = 270,
                                  .alphaOverLife = {{0, 0.75f}, {1, 0}},
                                  .sizeOverLife = {{0, 0.7f}, {1, 1.4f}}};
    // Ground trails lie beneath the enemies. Vapour shares the aircraft's layer, where its order
    // of -1 puts it behind sprites ordered from 0 up.
    return {{.name = "soldier", .build = Trail(GroundMarks("fx/trail_soldier"), SortingLayerGame::Vfx_under_enemy)},
            {.name = "vehicle", .build = Trail(GroundMarks("fx/trail_vehicle"), SortingLayerGame::Vfx_under_enemy)},
            {.name = "aircraft", .build = Trail(vapour, SortingLayerGame::Air_enemy)}};
}

}  // namespace redoubt
