/*
 * Moves a unit along its route and handles its teleport. Each frame `walk` works out the next
 * position from speed and game time, the node follows, and `img` turns towards the heading. A
 * teleport runs on a cooldown: `UpdateTeleport` mirrors it in `isAffectFromTeleport`, and the
 * subscription made in `Start` answers with `SetAway`.
 */
#include "battle/combat/facing.h"
#include "battle/enemies/enemy_object.h"
#include "battle/modes/game_play_manager.h"
#include "config/config_manager.h"
#include "config/tables/ability_config.h"
#include "framework/common/time_controller.h"
#include "map/routes/route.h"

namespace redoubt {
namespace {

/// Where a teleported unit waits, far outside the map and every zone.
constexpr Vec2 parkingPoint{2147483648.f, 2147483648.f};

}  // namespace

void EnemyObject::OnSpawn_movement(std::span<const PositionInfo> path, double moveSpeed) {
    walk.SetRoute(path);
    baseMoveSpeed = static_cast<float>(moveSpeed);
    // The last life may have ended while the unit was away with its collider off.
    circleCollider->SetEnabled(true);
    ReturnToStart();
}

void EnemyObject::ReturnToStart() {
    GetNode().SetPosition(walk.Restart());
    UpdateRotation(true);
}

void EnemyObject::UpdateTarget(int pointIndex) {
    walk.UpdateTarget(Position(), pointIndex);
    UpdateRotation(true);
}

void EnemyObject::Update_movement() {
    const GamePlayManager& battle = *GamePlayManager::instance;
    if (battle.isPause.Get() || !IsLive() || isAffectFromTeleport.Get() || battle.isFreezeEnemies.Get() ||
        isCollisionBarricade()) {
        return;
    }
    Vec2 position = Position();
    // `Advance` changes `position` in place. At the end of the route nothing more is done here,
    // since the arrival may have taken the unit out of play.
    if (!walk.Advance(position, GetSpeed() * TimeController::deltaTimeGame())) return OnReachTownhall(true);
    GetNode().SetPosition(position);
    UpdateRotation(false);
}

void EnemyObject::UpdateRotation(bool immediate) {
    const float current = img->LocalRotation();
    if (current == walk.Heading()) return;
    // The turn scales with speed, so a slowed unit also turns more slowly.
    const float maxTurn = GetSpeed() * walk.TurnRate() * TimeController::deltaTimeGame();
    img->SetLocalRotation(immediate ? walk.Heading() : TurnTowards(current, walk.Heading(), maxTurn));
}

void EnemyObject::TeleportToBeginning() {
    cooldownFromTeleport.Restart(
        ConfigManager::GetConfig<AbilityConfig>().GetObj(ObjectIndex::teleport)->spawn_delay_time);
    // Rewinds the walk at once; the unit is parked when `UpdateTeleport` next sees the cooldown
    // running.
    ReturnToStart();
}

void EnemyObject::UpdateTeleport() {
    isAffectFromTeleport.Set(cooldownFromTeleport.IsCooling());
    cooldownFromTeleport.ReduceCooldownDefaultForGameplay();
}

void EnemyObject::SetAway(bool away) {
    circleCollider->SetEnabled(!away);
    GetNode().SetPosition(away ? parkingPoint : walk.FirstPoint());
}

}  // namespace redoubt
