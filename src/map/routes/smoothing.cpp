#include "map/routes/smoothing.h"

#include <algorithm>
#include <cmath>

namespace redoubt {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float halfCell = 0.5f;
constexpr int arcSegments = 8;
constexpr float groundStraightness = 0.01f;
constexpr float airStraightness = 1e-3f;

float AngleFromCosine(float cosine) {
    return std::acos(std::clamp(cosine, -1.f, 1.f));
}

struct Arc {
    Vec2 start, end, center;
    /// The radius to `start`, turned a quarter towards `end`.
    Vec2 across;
    float sweep;

    Route Points(float cornerAngle) const {
        Route points{{start, cornerAngle}};
        for (int k = 1; k < arcSegments; ++k) {
            const float turned = sweep * static_cast<float>(k) / arcSegments;
            points.push_back({center + (start - center) * std::cos(turned) + across * std::sin(turned), cornerAngle});
        }
        points.push_back({end, cornerAngle});
        return points;
    }
};

/// Keeps both ends, and replaces every other point by what `round` makes of it and its neighbours.
Route RoundCorners(const Route& route, Route (*round)(Vec2 from, Vec2 corner, Vec2 to)) {
    if (route.empty()) return {};
    Route rounded{route.front()};
    for (std::size_t i = 1; i + 1 < route.size(); ++i) {
        std::ranges::copy(round(route[i - 1].position, route[i].position, route[i + 1].position),
                          std::back_inserter(rounded));
    }
    rounded.push_back(route.back());
    return rounded;
}

}  // namespace

Route CurveInterpolation(const Route& route) {
    return RoundCorners(route, CurveInterpolation);
}

Route CurveInterpolation(Vec2 from, Vec2 corner, Vec2 to) {
    if (std::abs(Cross(corner - from, to - from)) < groundStraightness) return {{corner}};

    const Vec2 start = from + Normalized(corner - from) * halfCell;
    const Vec2 end = to + Normalized(corner - to) * halfCell;
    const Vec2 center = start + end - corner;
    const Vec2 radius = start - center;
    const Vec2 across = Cross(radius, end - start) > 0 ? Vec2{-radius.y, radius.x} : Vec2{radius.y, -radius.x};
    const float sweep = AngleFromCosine(Dot(radius, end - center) / SqrLength(radius));
    return Arc{start, end, center, across, sweep}.Points(pi / 2);
}

Route CurveInterpolationAircraft(const Route& route) {
    return RoundCorners(route, CurveInterpolationAircraft);
}

Route CurveInterpolationAircraft(Vec2 from, Vec2 corner, Vec2 to) {
    const Vec2 back = Normalized(from - corner), onward = Normalized(to - corner);
    // Legs in line have no arc to fit between them. An airway that turns back on itself has one, of no size.
    if (std::abs(Cross(back, onward)) < airStraightness && Dot(back, onward) <= 0) return {{corner}};

    const float angle = AngleFromCosine(Dot(back, onward));
    const Vec2 center = corner + Normalized(back + onward) * (halfCell / std::cos(angle / 2));
    const float radius = halfCell * std::tan(angle / 2);
    return Arc{corner + back * halfCell, corner + onward * halfCell, center, -back * radius, pi - angle}.Points(angle);
}

void CorrectEndPosition(Route& route) {
    // A door that no path touches gives a route of the door alone, which has no leg to lengthen.
    if (route.size() < 2) return;
    const Vec2 last = route.back().position, before = route[route.size() - 2].position;
    route.push_back({last + (last - before) / 2});
}

void CorrectSpawnPosition(Route& route) {
    if (route.size() < 2) return;
    route[0].position += Normalized(route[0].position - route[1].position) * halfCell;
}

}  // namespace redoubt
