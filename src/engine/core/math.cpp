/*
 * Supplies the geometry that needs trigonometry, roots or branches, with angles in degrees. The
 * functions keep no state and build on one another: `Rotated` goes through an `Affine`,
 * `DeltaAngle` through `WrapAngle`, and `Affine::From` through `Direction`. Inputs that would lead
 * to a division by zero are caught first.
 */
#include "engine/core/math.h"

namespace redoubt {

Vec2 Normalized(Vec2 v) {
    constexpr float shortest = 1e-5f;
    const float length = Length(v);
    return length > shortest ? v / length : Vec2{};
}

Vec2 Direction(float degrees) {
    return {std::cos(degrees * degToRad), std::sin(degrees * degToRad)};
}

float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * radToDeg;
}

Vec2 Rotated(Vec2 v, float degrees) {
    return Affine::From({}, degrees, {1, 1}).Vector(v);
}

float WrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;  // A tiny negative angle rounds up to a full turn.
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20. An exact half turn stays
    // +180.
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : Lerp(from, to, maxStep / distance);
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const float sqrLength = SqrLength(to - from);
    // A segment of zero length counts as the point `from`.
    const float along = sqrLength > 0 ? Clamp01(Dot(point - from, to - from) / sqrLength) : 0;
    return Distance(point, Lerp(from, to, along));
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Affine::Bounds(Rect rect) const {
    // Absolute values stop the contributions of the two axes from cancelling. A 4 by 2 rectangle
    // turned by 90 degrees gets bounds of about 2 by 4.
    const Vec2 size{std::abs(xAxis.x * rect.Width()) + std::abs(yAxis.x * rect.Height()),
                    std::abs(xAxis.y * rect.Width()) + std::abs(yAxis.y * rect.Height())};
    return Rect::Around(Point(rect.Center()), size);
}

Affine Affine::Inverse() const {
    const float determinant = Cross(xAxis, yAxis);
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes set above, because `Vector` reads them.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace redoubt
