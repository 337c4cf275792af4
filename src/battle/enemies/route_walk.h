#pragma once

#include <numbers>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace redoubt {

struct PositionInfo;

/// One unit's progress along its own copy of a route. The unit keeps its position and hands it in.
class RouteWalk {
public:
    static constexpr float straightAngle = std::numbers::pi_v<float> / 2;

    /// Throws for a route of fewer than two points.
    void SetRoute(std::span<const PositionInfo> route);
    /// Adds a straight stretch to the end.
    void Extend(Vec2 point);

    /// Heads from the first point, which it returns, for the second.
    Vec2 Restart();
    /// Heads from `position` for that point of the route.
    void UpdateTarget(Vec2 position, int pointIndex);
    /// Moves `position` on, round as many corners as that takes. False when the route runs out instead.
    bool Advance(Vec2& position, float distance);

    float DistanceLeft(Vec2 position) const;
    Vec2 FirstPoint() const { return path.front().position; }
    Vec2 LastPoint() const { return path.back().position; }
    int targetPointIdx() const { return static_cast<int>(target); }
    /// The degrees by which a picture that faces up is turned to face along the route.
    float Heading() const { return heading; }
    /// Degrees of turning for each tile walked; more after a sharp corner of an airway.
    float TurnRate() const;

private:
    struct Point {
        Vec2 position;
        /// Of the corner, in radians.
        float angle = straightAngle;
        float distanceToEnd = 0;
    };

    void MeasureRoute();
    void Face(Vec2 offset);
    /// Steps `extraMove` onto the next stretch, and returns by how much that overshoots it.
    float UpdateNewTarget(Vec2& position, float extraMove);

    std::vector<Point> path;
    std::size_t target = 0;
    Vec2 moveDirNormalized;
    float heading = 0;
    float currentMoveAngle = straightAngle;
};

}  // namespace redoubt
