#pragma once

#include <vector>

#include "battle/projectiles/shot.h"
#include "engine/scene/component.h"

namespace redoubt {

/// A shot in flight. It tests no collisions: as it leaves the muzzle it works out when it reaches each target, and
/// hits that target then, wherever it has moved. Only a sniper's bullet flies on after a hit.
class BulletObject : public Component {
public:
    void SetData(const BulletInfo& info);
    /// Hits whatever is due, without moving.
    void Attack();
    /// The enemy has left play: its first pending hit does nothing. The bullet still ends when it would have hit.
    void IgoreEnemy(const EnemyObject& enemy);
    float GetSpeed() const { return speed; }
    void DesObject();

private:
    struct ObjTargetBullet {
        float timeToHit = 0;
        Ref<EnemyObject> enemyTarget{};
        ObstacleHandle obstacleTarget{};
    };

    void Update() override;

    void SetSizeBullet(int lv);
    void ScheduleHits(const BulletInfo& info);
    void Move();
    bool HitDueTargets();
    void HitEnemy(EnemyObject& enemy);
    void HitObstacle(ObstacleObject& obstacle, float timeToHit);
    void CheckOutsideMap();

    const TurretConfigItem* turretCfg = nullptr;
    /// The template's scale.
    float sizeNormal = 0;
    float speed = 0;
    ShotDamage damage;
    std::vector<ObjTargetBullet> targetBullets;
    float timeMove = 0;
    Rect bounds;
    Vec2 moveDirNormalized;
    float rateImpactOfGun = 1;
};

}  // namespace redoubt
