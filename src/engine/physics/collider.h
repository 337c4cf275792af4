#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"

class b2Body;

namespace redoubt {

using LayerMask = std::uint32_t;
inline constexpr LayerMask allLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// A trigger that follows its node, in place, turn and scale. The components on that node hear of what it touches:
/// enters in the fixed step, and an exit for every enter, at once if either side is disabled or destroyed.
class Collider : public Component {
public:
    /// The layers that it can touch; each of a pair must admit the other's. Leaving out the rest saves the most work.
    /// Set this and the node's layer while building.
    LayerMask touchesLayers = allLayers;

    bool HasTag(std::string_view tag) const { return GetNode().tag == tag; }
    const std::vector<Collider*>& Touching() const { return touching; }

protected:
    Collider(bool round, Vec2 size) : round(round), size(size) {}

    void OnEnable() override;
    void OnDisable() override;

    const bool round;
    Vec2 size;

private:
    friend class PhysicsWorld;

    b2Body* body = nullptr;
    std::size_t slot = 0;
    Vec2 placedSize;
    Affine placedTransform;
    std::vector<Collider*> touching;
    /// Tells a pooled object's lives apart.
    unsigned life = 0;
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : Collider(true, Vec2{radius, radius} * 2) {}

    float Radius() const { return size.x / 2; }
    void SetRadius(float radius) { size = Vec2{radius, radius} * 2; }
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : Collider(false, size) {}

    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize) { size = newSize; }
};

struct RaycastHit {
    Ref<Collider> collider;
    Vec2 point;
    float distance = 0;
};

/// Every collider that the ray meets, nearest first; one that contains `origin` is met at distance 0.
std::vector<RaycastHit> RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers = allLayers);

}  // namespace redoubt
