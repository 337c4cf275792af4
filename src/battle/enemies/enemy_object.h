#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/combat/buff_or_debuff_modifier.h"
#include "battle/effects/impact_manager.h"
#include "battle/effects/repeating_sound.h"
#include "battle/enemies/route_walk.h"
#include "engine/core/observable.h"
#include "engine/core/task.h"
#include "engine/physics/collider.h"
#include "framework/common/cooldown.h"

namespace redoubt {

class BulletObject;
class HpBar;
class Renderer;
class SpriteRenderer;
class StarStrongEnemy;
class TraceObject;
struct EnemyConfigItem;

/// One unit to put into play. Hit points and speed are final: the mode has applied its scaling.
struct EnemySpawn {
    const EnemyConfigItem* objCfg = nullptr;
    /// The ground line or the airway, from 1; -1 for a carrier's troops.
    int line = 1;
    /// From 1. It picks the fork of the line.
    int indexEnemyOnGroup = 1;
    int numberLayer = 0;
    double inputHp = 0;
    double moveSpeed = 0;
    int amountStar = 0;
};

/// The renderers that are drawn `no` orders above the unit's own number.
struct LayerImageObject {
    int no = 0;
    std::vector<Renderer*> objects;
};

/// An enemy unit. It comes from a pool and lives many lives, each of which begins with `OnSpawn` and counts exactly
/// once on the death counter: killed, arrived or removed.
class EnemyObject : public Component {
public:
    static constexpr int maxSortingOrder = 32760;
    /// The star badge is drawn this many orders above the unit's own number.
    static constexpr int starSortingOffset = 10;

    /// The enemy that a collider belongs to, or null.
    static EnemyObject* Of(const Collider& collider);

    virtual void OnSpawn(std::span<const PositionInfo> path, const EnemySpawn& spawn);
    /// A kill can end the wave, and so despawn every other enemy, before this returns.
    void BeAttack(double damage, bool isCriticle);
    /// Sets it burning, for that share of its full hit points each second.
    void SetDmgBurn(float value);
    virtual void OnReachTownhall(bool isActtackBase);
    /// Takes it out of play, and adds `amountEnemy` to the death counter.
    void DespawnEmeny(int amountEnemy);
    void RunImpact(ObjectType turretType, Vec2 posImpact, float size);

    void AddMoveSpeedModifier(float value) { moveSpeedModify.AddDebuff(value); }
    void RemoveMoveSpeedModifier(float value) { moveSpeedModify.RemoveDebuff(value); }
    /// It stands still until it has left every barricade that it entered.
    void EnterBarricade() { ++barricadesTouched; }
    void LeaveBarricade() { barricadesTouched = std::max(barricadesTouched - 1, 0); }
    /// Sends it away for the teleport's delay, and then back to the start of its route.
    void TeleportToBeginning();
    void AddBullet(BulletObject& bullet);
    void RemoveBullet(const BulletObject& bullet);

    bool IsLive() const { return hp.Get() > 0; }
    bool IsCanBeAttack() const { return IsLive() && !isImmortal; }
    bool IsAir() const { return isAir; }
    bool isCollisionBarricade() const { return barricadesTouched > 0; }
    float Hp() const { return hp.Get(); }
    Vec2 Position() const { return GetNode().Position(); }
    /// Tiles a second, with every slow.
    float GetSpeed() const { return baseMoveSpeed * moveSpeedModify.GetModifier(); }
    float GetRangeWithMainBase() const { return walk.DistanceLeft(Position()); }

    // For saving and restoring a battle.
    void SetHp(float hpVal) { hp.Set(hpVal); }
    double RemainCooldownBurn() const { return cooldownBurn.remain; }
    double RemainCooldownEachBurn() const { return cooldownEachBurn.remain; }
    void RestartCooldownBurn(double duration) { cooldownBurn.Restart(duration); }
    void RestartCooldownEachBurn(double duration) { cooldownEachBurn.Restart(duration); }
    int targetPointIdx() const { return walk.targetPointIdx(); }
    /// A teleported unit counts as back at the start of its route.
    Vec2 PositionOnRoute() const { return isAffectFromTeleport.Get() ? walk.FirstPoint() : Position(); }
    /// Heads from where it stands for that point of its route.
    void UpdateTarget(int pointIndex);

    const EnemyConfigItem* objCfg = nullptr;
    ObjectIndex objectIndex{};
    int numberLine = 0;
    int indexEnemyOnGroup = 0;
    int numberLayer = 0;
    int amountStar = 0;
    float maxHp = 0;
    float baseMoveSpeed = 0;
    Observable<float> hp;
    /// The length of route that is left, as of this frame.
    float rangeWithMainBase = 0;
    const bool isVehicle;
    Ref<HpBar> hpBar;

    // Wired by the template.
    /// The part that turns.
    Ref<Node> img;
    Ref<Node> parentEffect;
    Ref<CircleCollider> circleCollider;
    /// Those that take the unit's tint.
    std::vector<SpriteRenderer*> spriteRenderers;
    std::vector<LayerImageObject> layers;

protected:
    /// `wreckScale` is the size of the explosion in which it dies.
    EnemyObject(bool isVehicle, float wreckScale) : isVehicle(isVehicle), wreckScale(wreckScale) {}

    void Start() override;
    void Update() override;
    virtual bool IsCanSpawnTrace() const;

    RouteWalk walk;
    bool isImmortal = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void ResetConditions();
    void ReleaseBullets();
    void StartKilled();
    void Killed();
    void UpdateBurn();
    void EndBurn();
    Task<> DieAfterValidationTime();

    void OnSpawn_movement(std::span<const PositionInfo> path, double moveSpeed);
    void ReturnToStart();
    void UpdateTeleport();
    void SetAway(bool away);
    void Update_movement();
    void UpdateRotation(bool immediate);

    void OnSpawn_appearance(const EnemySpawn& spawn);
    void StartAppearance();
    void SetLayer(int number);
    void SpawnStarStrongerEnemy(int stars);
    void InitStar();
    void SetColorDefault(int stars);
    void HandleSprite(bool isEnemySmaller);
    void HandleOverlap() { HandleSprite(!listOverlapEnimies.empty()); }
    void SpawnTrace();
    void RunTrace();
    void DestroyTrace();
    float GetDurationSpawnTrace() const;

    const float wreckScale;
    bool isAir = false;
    bool isInPlay = false;
    /// Cancelled as a life ends, so that no wait of it strikes the next.
    CancellationSource lifeWaits;
    std::int64_t rewardDie = 0;
    std::vector<Ref<BulletObject>> bulletObjects;
    HeldImpacts impacts;

    BuffOrDebuffModifier moveSpeedModify;
    Observable<bool> isHaveDebuff;
    int barricadesTouched = 0;
    Cooldown cooldownFromTeleport;
    Observable<bool> isAffectFromTeleport;

    bool isRust = false;
    float damge_burn = 0;
    Cooldown cooldownEachBurn;
    Cooldown cooldownBurn;
    RepeatingSound rustSound{AudioKey::rust};
    RepeatingSound stunSound{AudioKey::stun};

    Color colorDefault;
    /// The lesser kinds that it covers, and for whose sake it turns translucent.
    std::vector<const Collider*> listOverlapEnimies;
    Ref<Node> vfxRust;
    Ref<Node> vfxStun;
    Ref<Node> debuff;
    Ref<StarStrongEnemy> starStrongEnemy;
    Cooldown cooldownSpawnTrace;
    Ref<TraceObject> traceObject;
};

}  // namespace redoubt
