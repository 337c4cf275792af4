#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace redoubt {

class EnemyObject;
class ObstacleObject;
struct TurretConfigItem;

/// An obstacle can be destroyed while guns aim at it and bullets fly at it.
using ObstacleHandle = std::shared_ptr<ObstacleObject>;

struct ShotDamage {
    /// Against ground units and obstacles.
    double damage = 0;
    double damageAir = 0;
    bool isCriticle = false;
};

struct ShotTargets {
    std::vector<Ref<EnemyObject>> enemiesTarget;
    std::vector<ObstacleHandle> obstacleTagers;
};

/// One shot, as the gun hands it to a bullet.
struct BulletInfo {
    Vec2 posTower;
    /// The muzzle.
    Vec2 posStart;
    Vec2 posTarget;
    ShotTargets targets;
    /// Tiles a second.
    float speed = 0;
    ShotDamage damage;
    const TurretConfigItem* objectsConfigItem = nullptr;
    int lv = 1;
};

}  // namespace redoubt
