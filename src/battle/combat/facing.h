#pragma once

#include "engine/core/math.h"

namespace redoubt {

/// The degrees by which a picture that faces up is turned to face along `offset`; 0 when that has no direction.
inline float AngleFromUp(Vec2 offset) {
    const Vec2 direction = Normalized(offset);
    return direction == Vec2{} ? 0 : AngleOf({direction.y, -direction.x});
}

/// Turns the shorter way round, by no more than `maxDegrees`. Two headings whose half-angle cosine exceeds 0.999999
/// (about 0.16 degrees apart) count as one, so that a turn that slows as it closes in still arrives.
inline float TurnTowards(float from, float to, float maxDegrees) {
    constexpr double sameHeading = 0.999999;
    const float turn = DeltaAngle(from, to);
    if (std::abs(turn) <= maxDegrees || std::cos(static_cast<double>(turn * degToRad) / 2) > sameHeading) return to;
    return from + std::copysign(maxDegrees, turn);
}

}  // namespace redoubt
