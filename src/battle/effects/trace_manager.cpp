/*
 * Gives an enemy its own pooled trail emitter and drops marks from it. `SpawnTrack` picks the
 * template and applies the enemy's settings, after which `RunVfx` places single marks.
 */
#include "battle/effects/trace_manager.h"

#include "battle/enemies/enemy_object.h"
#include "engine/render/particle_system.h"
#include "framework/common/time_controller.h"
#include "framework/pool/object_pool.h"

namespace redoubt {
namespace {

/// The length of a mark to its width.
constexpr float trackAspect = 0.2089552f;
constexpr float stepAspect = 2.333f;

}  // namespace

void TraceObject::Start() {
    // Playback speed is a stored product, so it has to be worked out again whenever game time
    // changes pace.
    Subscribe(TimeController::timeScaleGameRx(), [this] { SetSpeed(); });
}

void TraceObject::SetData(const EnemyObject& enemy) {
    const auto& trail = TraceManager::instance->traceConfig.RequireTrace(enemy.objectIndex);
    rateSpeedAni = trail.rateSpeedAnim;
    GetNode().SetPosition({});
    // Must follow the new rate. A rate of 2 at time scale 1.5 plays at 3, so a two-second mark
    // lasts about 0.67 seconds.
    SetSpeed();
    particle.Settings().stretch = Vec2{1, enemy.isVehicle ? trackAspect : stepAspect} * trail.sizeSpawnTrace;
}

void TraceObject::SetSpeed() {
    particle.simulationSpeed = TimeController::timeScaleGame() * rateSpeedAni;
}

void TraceObject::RunVfx(Vec2 position, float angle, int count) {
    particle.Emit(count, position, angle);
}

TraceObject& TraceManager::SpawnTrack(const EnemyObject& enemy) {
    // Flight is tested first, so an aircraft gets its own trail even if it also counts as a
    // vehicle.
    auto& trace = *poolTrace.Spawn<TraceObject>(enemy.IsAir() ? "aircraft" : enemy.isVehicle ? "vehicle" : "soldier");
    trace.SetData(enemy);
    return trace;
}

void TraceManager::DespawnTrace(TraceObject& trace) {
    poolTrace.Despawn(trace.GetNode());
}

}  // namespace redoubt
