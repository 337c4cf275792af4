#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace redoubt {

/// The enabled colliders, as Box2D sensors. Game code is called only after Box2D has returned.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Moves the bodies to their nodes and reports what began, ceased and goes on touching.
    void Step();
    std::vector<RaycastHit> Raycast(Vec2 from, Vec2 to, LayerMask layers);

private:
    struct Simulation;

    void FollowNodes();
    void Place(Collider& collider);
    void ReportChanges();
    void ReportStays();
    static void Touch(Collider& a, Collider& b);
    static void Part(Collider& a, Collider& b);

    std::unique_ptr<Simulation> simulation;
    std::vector<Collider*> colliders;
};

}  // namespace redoubt
