#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/projectiles/shot.h"
#include "battle/turrets/tower_object.h"

namespace redoubt {

class Animator;
class BuffObject;
class BulletShellObject;
class MuzzleObject;

struct ObjectBarrel {
    /// May be missing. Its clip "fire" plays at each shot.
    Ref<Animator> animBarrel;
    /// Where the bullet leaves.
    Ref<Node> pointFile;
    Ref<SpriteRenderer> imgBarrel;
    Ref<MuzzleObject> muzzleObject;
};

/// A turret that aims and shoots: at the obstacle that the player has marked, if that is in range, else at its
/// zone's enemy. Its barrels fire in turn. A kind decides what one shot hits and how it sounds.
class TowerGunObject : public TowerObject {
public:
    void OnSpawnTurret(const TurretSpawn& spawn) override;
    void SetLevel(int newLevel, std::optional<float> carriedFire) override;
    void UpdateLevel() override;
    float GetAttackRange() const override;
    void StartDisplayDebug() override;

    /// Seconds between two shots.
    double GetFireRate() const;
    /// Draws anew whether the shot is critical.
    ShotDamage GetDamage() const;
    /// Of several radars' buffs only the largest counts.
    void AddAttackRangeModifier(float val) { attackRangeModifier.AddBuff(val); }
    void RemoveAttackRangeModifier(float val) { attackRangeModifier.RemoveBuff(val); }

    bool isAttackEnemy() const { return static_cast<bool>(enemyTarget); }
    bool isAttackObstacle() const { return static_cast<bool>(obstacleSelectTarget); }
    ObstacleHandle GetTargetObstacle() const;
    EnemyObject* GetEnemyTarget() const { return affectZone->GetAtttackEnemyTarget(); }

    /// Gives `bulletShellObject` back to its pool.
    void DestroyBulletShell();

    /// The emitter of its casings, for a gun that is given one.
    Ref<BulletShellObject> bulletShellObject;
    /// Counts down to the next shot, once the level is set.
    std::optional<Cooldown> cooldownFire;
    Observable<bool> IsActiceOutLineIncreaseDmg;

    // Wired by the template.
    std::vector<ObjectBarrel> barrels;
    Ref<BuffObject> buffObject;
    Ref<CircleCollider> circleCollider;

protected:
    /// The barrel must be within `distanceAngleCanFire` degrees of its aim to fire, and then rests for
    /// `timePauseRotation` seconds of real time.
    TowerGunObject(float distanceAngleCanFire, float timePauseRotation)
        : distanceAngleCanFire(distanceAngleCanFire), timePauseRotation(timePauseRotation) {}

    /// What a shot from `posFire` at `aim` hits: the one target, unless a kind says otherwise.
    virtual ShotTargets ChooseTargets(Vec2 posFire, Vec2 aim) const;
    virtual void PlaySoundFire() const = 0;

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override { DestroyBulletShell(); }

    std::optional<Vec2> TargetPoint() const;
    void RotateBarrel();
    void StartFire();
    void Fire(const ObjectBarrel& firing);
    Task<> RestBarrel();
    void SetBuff();
    void UpdateColor();
    void SetActiceOutLineIncreaseDmg(bool active);
    void SetTextCooldownFire();

    const float distanceAngleCanFire;
    const float timePauseRotation;
    std::size_t barrelIndex = 0;
    bool isCanRotation = true;
    bool isCanFire = false;
    double damage = 0;
    double damageAir = 0;
    double rateFire = 0;
    BuffOrDebuffModifier attackRangeModifier;
    Ref<EnemyObject> enemyTarget;
    ObstacleHandle obstacleSelectTarget;
    /// Where the last shot went, until the barrel has rested.
    std::optional<Vec2> lastTarget;
};

}  // namespace redoubt
