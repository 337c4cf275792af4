#pragma once

#include "engine/core/math.h"

namespace redoubt {

/// The degrees by which a picture that faces up is turned to face along `offset`; 0 when that has no direction.
inline float AngleFromUp(Vec2 offset) {
    const Vec2 direction = Normalized(offset);
    return direction == Vec2{} ? 0 : AngleOf({direction.y, -direction.x});
}

/// Turns the shorter way round, by no more than `maxDegrees`.
inline float TurnTowards(float from, float to, float maxDegrees) {
    const float turn = DeltaAngle(from, to);
    return std::abs(turn) <= maxDegrees ? to : from + std::copysign(maxDegrees, turn);
}

}  // namespace redoubt
