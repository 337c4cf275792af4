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
    /// The pair whose enter is being reported. If a handler parts it, only those who have heard the enter hear the
    /// exit.
    struct Meeting {
        const Collider* a = nullptr;
        const Collider* b = nullptr;
        std::vector<const Component*> told;
    };

    void FollowNodes();
    void Place(Collider& collider);
    void ReportChanges();
    void ReportStays();
    void Touch(Collider& a, Collider& b);
    void Part(Collider& a, Collider& b);

    std::unique_ptr<Simulation> simulation;
    std::vector<Collider*> colliders;
    Meeting meeting;
};

}  // namespace redoubt
