#pragma once

#include "map/routes/route.h"

namespace redoubt {

/// A ground route with each corner replaced by an arc.
Route CurveInterpolation(const Route& route);
/// The nine points that round a ground corner, from half a cell after `from` to half a cell before `to`.
Route CurveInterpolation(Vec2 from, Vec2 corner, Vec2 to);

/// An airway with each inner point replaced by an arc.
Route CurveInterpolationAircraft(const Route& route);
/// The nine points of the arc that touches both legs half a unit from the corner; just the corner if the legs are in
/// line. Where the airway turns back, all nine lie half a unit before the corner.
Route CurveInterpolationAircraft(Vec2 from, Vec2 corner, Vec2 to);

/// Lengthens the route by half its last leg, into the townhall. Neither of these moves a route with no leg.
void CorrectEndPosition(Route& route);
/// Moves the route's start half a cell back, to the map's edge.
void CorrectSpawnPosition(Route& route);

}  // namespace redoubt
