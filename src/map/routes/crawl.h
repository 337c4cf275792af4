#pragma once

#include <stdexcept>
#include <vector>

#include "config/map_layout_config.h"
#include "map/routes/route.h"

namespace redoubt {

class MapData;
struct LandingZoneData;

/// A route that ran into itself or stopped inside the map, as far as it got from the door. It has no message.
class InvalidPathException : public std::runtime_error {
public:
    InvalidPathException(const MapData& map, Route route);

    Route pathInWorld;
    std::vector<Vec2i> pathInArray;
};

/// The ground routes, each through the middles of its cells from where it starts to a townhall's door. They are found
/// by following the path out from every door, unless there are pre-baked paths, which lead out from the first door.
///
/// A loop always throws `InvalidPathException`, a dead end only with `validatePath`. Paths that fork into thousands of
/// routes throw `std::runtime_error`.
std::vector<Route> CalculatePath(const MapData& map, const GridPaths* preBakedPaths, bool validatePath);

/// The shortest route from a zone's gate that joins one of the routes of `CalculatePath`: one, or none.
std::vector<Route> CalculatePathFromLandingZone(const MapData& map, const LandingZoneData& zone,
                                                const std::vector<Route>& groundRoutes);
/// The same for every zone, in order.
std::vector<Route> CalculatePathFromLandingZone(const MapData& map, const std::vector<Route>& groundRoutes);

}  // namespace redoubt
