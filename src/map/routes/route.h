#pragma once

#include <numbers>
#include <vector>

#include "engine/core/math.h"

namespace redoubt {

/// One point of a route.
struct PositionInfo {
    /// In the world.
    Vec2 position;
    /// Radians. On the arc of an airway's corner, the angle between the corner's legs; everywhere else a right angle.
    float angle = std::numbers::pi_v<float> / 2;

    bool operator==(const PositionInfo&) const = default;
};

/// The points that an enemy passes, in order.
using Route = std::vector<PositionInfo>;

}  // namespace redoubt
