/*
 * Flies a bullet by timetable. SetData fixes a straight course and works out the moment at which
 * each target is due; after that, every update moves the bullet, strikes whatever has come due and
 * checks the bounds. Enemies are told of the bullet when it is scheduled, so that one leaving play
 * can have itself struck from the timetable through IgoreEnemy. All times count from the launch,
 * in game seconds.
 */
#include "battle/projectiles/bullet_object.h"

#include "battle/combat/facing.h"
#include "battle/enemies/enemy_object.h"
#include "battle/field/map_controller.h"
#include "battle/obstacles/obstacle_object.h"
#include "battle/projectiles/bullet_manager.h"
#include "config/tables/turret_config.h"
#include "framework/common/time_controller.h"

namespace redoubt {
namespace {

/// A bullet meets an obstacle this far before its centre.
constexpr float smallObstacleDepth = 0.2f;
constexpr float bigObstacleDepth = 0.5f;

float ImpactRateOf(ObjectType turret) {
    return turret == ObjectType::cannon_tower ? 2.5f : turret == ObjectType::sniper_tower ? 2 : 1.2f;
}

bool IsBig(const ObstacleObject& obstacle) {
    return IsBigObstacle(obstacle.GetIndex());
}

/// The map, and one more tile to its right and below it. A bullet lives strictly inside.
Rect FlightBounds(const MapData& map) {
    const Vec2 upperLeftMap = map.ArrToWorldPos({0, 0});
    // The map size as a cell lies one past the last column and row. Rows run downwards while world
    // y grows upwards, so this corner gives the smallest y.
    const Vec2 lowerRightMap = map.ArrToWorldPos(map.mapSize());
    return Rect{{upperLeftMap.x, lowerRightMap.y}, {lowerRightMap.x, upperLeftMap.y}}.Expanded(0.5f);
}

}  // namespace

void BulletObject::SetData(const BulletInfo& info) {
    turretCfg = info.objectsConfigItem;
    speed = info.speed;
    damage = info.damage;
    rateImpactOfGun = ImpactRateOf(turretCfg->type);
    bounds = FlightBounds(*MapController::instance->mapData);
    timeMove = 0;
    // The course is parallel to the line from tower to target, even if the muzzle lies off that
    // line.
    moveDirNormalized = Normalized(info.posTarget - info.posTower);

    SetSizeBullet(info.lv);
    GetNode().SetPosition(info.posStart);
    GetNode().SetRotation(AngleFromUp(moveDirNormalized));
    // Needs the speed that was set above, since every arrival time is a distance divided by it.
    ScheduleHits(info);
}

void BulletObject::SetSizeBullet(int lv) {
    // Read only once, before the first scaling. Read again on a reused bullet, a level 3 shot
    // would grow from 1.15 to 1.3225 times the template.
    if (sizeNormal == 0) sizeNormal = GetNode().LocalScale().x;
    GetNode().SetLocalScale(sizeNormal * (lv == 3 ? 1.15f : lv == 2 ? 1.1f : 1));
}

void BulletObject::ScheduleHits(const BulletInfo& info) {
    targetBullets.clear();
    for (const Ref<EnemyObject>& enemy : info.targets.enemiesTarget) {
        enemy->AddBullet(*this);
        targetBullets.push_back(
            {.timeToHit = Distance(info.posStart, enemy->Position()) / speed, .enemyTarget = enemy});
    }
    for (const ObstacleHandle& obstacle : info.targets.obstacleTagers) {
        // At speed 10, an obstacle 3 tiles away is due after 0.25 seconds if big and 0.28 if
        // small. A muzzle closer than the depth gives a negative time, which is due at once.
        const float depth = IsBig(*obstacle) ? bigObstacleDepth : smallObstacleDepth;
        targetBullets.push_back(
            {.timeToHit = (Distance(info.posStart, obstacle->posWorld) - depth) / speed, .obstacleTarget = obstacle});
    }
}

void BulletObject::Update() {
    Move();
    Attack();
    CheckOutsideMap();
}

void BulletObject::Move() {
    const float seconds = TimeController::deltaTimeGame();
    GetNode().SetPosition(GetNode().Position() + moveDirNormalized * speed * seconds);
    timeMove += seconds;
}

void BulletObject::Attack() {
    // A sniper's bullet goes on until it leaves the bounds.
    if (HitDueTargets() && turretCfg->type != ObjectType::sniper_tower) DesObject();
}

bool BulletObject::HitDueTargets() {
    bool hitAny = false;
    // A kill can end the wave, and every enemy then takes itself out of its entry; so each is read as its turn comes.
    for (auto i = std::ssize(targetBullets) - 1; i >= 0; --i) {
        if (timeMove < targetBullets[i].timeToHit) continue;
        const ObjTargetBullet target = std::move(targetBullets[i]);
        // Taken out before the hit, so that notices arriving during it see only pending entries.
        // Going from back to front, the erasure leaves the indices still to come unchanged. An
        // entry whose enemy has gone still counts as a hit.
        targetBullets.erase(targetBullets.begin() + i);
        hitAny = true;
        if (target.enemyTarget) HitEnemy(*target.enemyTarget);
        if (target.obstacleTarget) HitObstacle(*target.obstacleTarget, target.timeToHit);
    }
    return hitAny;
}

void BulletObject::HitEnemy(EnemyObject& enemy) {
    // Done before the damage, which may take the enemy out of play: its notices then stand only
    // for hits still pending.
    enemy.RemoveBullet(*this);
    const float size = enemy.isVehicle ? ImpactManager::SIZE_IMPACT_VEHICLE : ImpactManager::SIZE_IMPACT_SOLDIER;
    enemy.RunImpact(turretCfg->type, enemy.Position(), size * rateImpactOfGun);
    enemy.BeAttack(enemy.IsAir() ? damage.damageAir : damage.damage, damage.isCriticle);
}

void BulletObject::HitObstacle(ObstacleObject& obstacle, float timeToHit) {
    // The config value is the share of damage lost on obstacles: 40 at 0.25 deals 30.
    obstacle.BeAttack(damage.damage - damage.damage * turretCfg->decrease_damage_init, damage.isCriticle);
    // An update rarely ends exactly at the hit. At speed 10, a hit due at 0.28 and handled at 0.30
    // is drawn 0.2 tiles back along the course. On a big obstacle the impact stays where the
    // bullet is.
    const float overshoot = IsBig(obstacle) ? 0 : speed * (timeMove - timeToHit);
    obstacle.RunImpact(turretCfg->type, GetNode().Position() - moveDirNormalized * overshoot,
                       ImpactManager::SIZE_IMPACT_OBSTACLE * rateImpactOfGun);
}

void BulletObject::CheckOutsideMap() {
    const Vec2 at = GetNode().Position();
    const bool inside = at.x > bounds.min.x && at.x < bounds.max.x && at.y > bounds.min.y && at.y < bounds.max.y;
    if (!inside) DesObject();
}

void BulletObject::IgoreEnemy(const EnemyObject& enemy) {
    // The enemy gives notice once for each time that it was registered.
    const auto found = std::ranges::find(targetBullets, &enemy,
                                         [](const ObjTargetBullet& target) { return target.enemyTarget.Get(); });
    // Only the reference is cleared. Erasing the entry would shorten the list under HitDueTargets,
    // whose next index could then lie past the end.
    if (found != targetBullets.end()) found->enemyTarget = nullptr;
}

void BulletObject::DesObject() {
    BulletManager::instance->DespawnBulletObject(*this);
}

}  // namespace redoubt
