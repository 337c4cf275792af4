/*
 * Keeps a collider in the physics world for as long as it is enabled, and turns a ray's direction
 * and length into the end point that the world's ray cast takes: from (0, 0) along (3, 4) with
 * length 10 it ends at (6, 8).
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace redoubt {

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    return PhysicsWorld::Get().Raycast(origin, origin + Normalized(direction) * length, layers);
}

}  // namespace redoubt
