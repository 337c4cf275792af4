/*
 * Walks a unit along a line of points, with `target` as the index of the point ahead. SetRoute
 * copies the points but leaves target and direction alone, so Restart or UpdateTarget must follow
 * before Advance is called.
 */
#include "battle/enemies/route_walk.h"

#include "battle/combat/facing.h"
#include "engine/core/log.h"
#include "map/routes/route.h"

namespace redoubt {
namespace {

/// Degrees of turning for each tile walked, after a point that is no airway's corner.
constexpr float rotateSpeedNormalized = 95;

}  // namespace

void RouteWalk::SetRoute(std::span<const PositionInfo> route) {
    if (route.size() < 2) Fail("a route needs two points, and this one has {}", route.size());
    path.clear();
    for (const PositionInfo& point : route) path.push_back({point.position, point.angle});
    MeasureRoute();
}

void RouteWalk::Extend(Vec2 point) {
    path.push_back({point});
    MeasureRoute();
}

// Works back from the last point, whose distance is 0. Stretches of 3 and 4 tiles give 7, 4 and 0.
// Extend needs the whole pass again, since every earlier point gets farther from the end.
void RouteWalk::MeasureRoute() {
    for (std::size_t i = path.size() - 1; i > 0; --i) {
        path[i - 1].distanceToEnd = path[i].distanceToEnd + Distance(path[i - 1].position, path[i].position);
    }
}

Vec2 RouteWalk::Restart() {
    Vec2 position;
    target = 0;
    UpdateNewTarget(position, 0);
    return position;
}

void RouteWalk::UpdateTarget(Vec2 position, int pointIndex) {
    if (pointIndex < 0 || pointIndex >= std::ssize(path))
        Fail("a route of {} points has no point {}", path.size(), pointIndex);
    target = pointIndex;
    Face(path[target].position - position);
}

void RouteWalk::Face(Vec2 offset) {
    moveDirNormalized = Normalized(offset);
    heading = AngleFromUp(offset);
}

float RouteWalk::UpdateNewTarget(Vec2& position, float extraMove) {
    const Point& from = path[target];
    const Vec2 stretch = path[++target].position - from.position;
    currentMoveAngle = from.angle;
    Face(stretch);
    position = from.position + moveDirNormalized * extraMove;
    return extraMove - Length(stretch);
}

// With 3 tiles to the target and 5 to move, 2 are left over. On a next stretch of 4,
// UpdateNewTarget places the unit 2 tiles in and returns -2, which ends the loop; a stretch of 1
// would return 1 and go round another corner.
bool RouteWalk::Advance(Vec2& position, float distance) {
    float overshoot = distance - Distance(position, path[target].position);
    if (overshoot < 0) {
        position += moveDirNormalized * distance;
        return true;
    }
    while (target + 1 < path.size()) {
        overshoot = UpdateNewTarget(position, overshoot);
        if (overshoot <= 0) return true;
    }
    return false;
}

float RouteWalk::DistanceLeft(Vec2 position) const {
    return Distance(position, path[target].position) + path[target].distanceToEnd;
}

// A right angle gives the plain 95 degrees a tile. Half that angle doubles the sharpness, and
// squaring it gives 380.
float RouteWalk::TurnRate() const {
    const float sharpness = straightAngle / currentMoveAngle;
    return sharpness * sharpness * rotateSpeedNormalized;
}

}  // namespace redoubt
