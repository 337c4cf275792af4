#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace redoubt {

class EnemyObject;

/// The round area in which a turret or a placed ability acts. It lists the enemies inside and picks a gun's target.
///
/// An entry is reported in the next update, and never before the radius is set. Every exit is reported, also when
/// either side is hidden or destroyed; what leaves before its entry was reported gets only the exit.
class AffectZone : public Component {
public:
    using Callback = std::function<void(Collider&)>;
    using Enemies = std::vector<EnemyObject*>;

    /// Gives `owner` a zone, on a child of its own, that notices the colliders of those layers.
    static AffectZone& AddTo(Node& owner, LayerMask notices);

    explicit AffectZone(CircleCollider& collider2D) : collider2D(collider2D) {}

    void SetRadius(float range);
    float Radius() const { return collider2D.Radius(); }

    /// Each replaces the handler that was there.
    void AddCallbackEnterTriger(Callback callback) { callbackEnter = std::move(callback); }
    void AddCallbackStayTrigger(Callback callback) { callbackStay = std::move(callback); }
    void AddCallbackExitTrigger(Callback callback) { callbackExit = std::move(callback); }

    /// In order of entry.
    const Enemies& GetEnemies() const { return enemies; }
    /// The enemy closest to the base; of several the nearest, then the weakest. Null when none can be attacked.
    EnemyObject* GetAtttackEnemyTarget();

    /// The three steps of that choice. Remaining paths are compared to a tenth of a tile. The first also takes those
    /// that can no longer be attacked off the zone's list.
    Enemies GetAllEnemyMinRangeWithDes(std::span<EnemyObject* const> candidates);
    Enemies GetAllEnemyMinRangeWithTurret(std::span<EnemyObject* const> candidates) const;
    static EnemyObject* GetEnemyMinHp(std::span<EnemyObject* const> candidates);

private:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    CircleCollider& collider2D;
    // Nothing outlives its exit in these two lists, so plain pointers are safe.
    Enemies enemies;
    std::vector<Collider*> pendingEntries;
    Callback callbackEnter;
    Callback callbackStay;
    Callback callbackExit;
    bool isCompleteSetRadius = false;
};

}  // namespace redoubt
