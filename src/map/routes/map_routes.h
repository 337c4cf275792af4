#pragma once

#include <vector>

#include "config/map_layout_config.h"
#include "map/routes/route.h"

namespace redoubt {

class MapData;

/// A ground line: the routes that start in the same cell.
struct PathInfo {
    std::vector<Route> path;
    /// The steps along the map's edge to that cell, clockwise from the top of the first townhall's column.
    float manhattanDistance = 0;
};

/// The finished routes of a map, as enemies walk and fly them.
struct MapRoutes {
    MapRoutes() = default;
    /// Throws for a path that loops and for a door that no path leads to.
    MapRoutes(const MapData& map, const GridPaths* preBakedPaths);

    /// The units of a line take its routes in turn. Lines and airways count from 1; an unknown one throws.
    const Route& GetPath(int pathId, int actorIdx) const;
    const Route& GetAircraftPath(int pathId) const;

    std::vector<PathInfo> lPaths;
    std::vector<Route> lAircraftPaths;
};

/// Groups routes into lines, ordered clockwise round the map. Lines that do not start on the edge come last.
std::vector<PathInfo> SortPath(const MapData& map, std::vector<Route> routes);

/// The airways through the middles of their cells, corners not yet rounded.
std::vector<Route> CalculateAircraftPath(const MapData& map);

}  // namespace redoubt
