/*
 * Builds a map's finished routes in the constructor and then serves them by number. Crawled ground
 * routes are lengthened at the door, grouped into lines by start cell, rounded, and last of all
 * moved back at the start. Airways are only rounded. The getters return references into the two
 * stored lists.
 */
#include "map/routes/map_routes.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "map/model/map_data.h"
#include "map/routes/crawl.h"
#include "map/routes/smoothing.h"

namespace redoubt {
namespace {

/// The steps clockwise along the map's edge. Each cell off the edge has a distance of its own, beyond a full round.
int ManhattanDistance(const CellBlock& bounds, Vec2i begin, Vec2i end) {
    std::vector<Vec2i> ring = bounds.Ring();
    std::ranges::rotate(ring, std::ranges::find(ring, begin));
    const auto steps = static_cast<int>(std::ranges::find(ring, end) - ring.begin());
    // In a ring of 20 cells, the cell just before `begin` gets 19, and a cell off the ring with
    // index 7 gets 20 + 7 = 27.
    return steps < std::ssize(ring) ? steps : steps + std::max(0, bounds.IndexOf(end));
}

template <class Line>
const Line& LineOf(const std::vector<Line>& lines, int number, std::string_view kind) {
    if (number < 1 || number > std::ssize(lines)) Fail("the map has no {} {}: it has {}", kind, number, lines.size());
    return lines[number - 1];
}

}  // namespace

MapRoutes::MapRoutes(const MapData& map, const GridPaths* preBakedPaths) {
    std::vector<Route> routes = CalculatePath(map, preBakedPaths, false);
    // Lengthening comes before rounding, because an arc may end half a cell short of the door, and
    // half of that leg is too little.
    for (Route& route : routes) CorrectEndPosition(route);

    // Sorting reads the start cell from the first point, so it must precede CorrectSpawnPosition,
    // which shifts that point.
    lPaths = SortPath(map, std::move(routes));
    for (PathInfo& line : lPaths) {
        for (Route& route : line.path) {
            route = CurveInterpolation(route);
            CorrectSpawnPosition(route);
        }
    }
    for (const Route& airway : CalculateAircraftPath(map)) lAircraftPaths.push_back(CurveInterpolationAircraft(airway));
}

const Route& MapRoutes::GetPath(int pathId, int actorIdx) const {
    const std::vector<Route>& routes = LineOf(lPaths, pathId, "ground line").path;
    // With 3 routes, unit 7 takes index 1. SortPath puts at least one route in each line, so the
    // divisor is not zero.
    return routes[static_cast<std::size_t>(actorIdx) % routes.size()];
}

const Route& MapRoutes::GetAircraftPath(int pathId) const {
    const Route& airway = LineOf(lAircraftPaths, pathId, "airway");
    if (airway.empty()) Fail("airway {} has no points", pathId);
    return airway;
}

std::vector<PathInfo> SortPath(const MapData& map, std::vector<Route> routes) {
    const Vec2i aboveTownhall{map.GetFirstTownhall().Center().x, 0};
    std::map<int, std::vector<Route>> byDistance;
    for (Route& route : routes) {
        const Vec2i start = map.WorldToArrCoord(route.at(0).position);
        byDistance[ManhattanDistance(map.Bounds(), aboveTownhall, start)].push_back(std::move(route));
    }

    std::vector<PathInfo> lines;
    for (auto& [distance, group] : byDistance) lines.push_back({std::move(group), static_cast<float>(distance)});
    return lines;
}

std::vector<Route> CalculateAircraftPath(const MapData& map) {
    std::vector<Route> airways;
    for (const GridPath& cells : map.aircraftPaths) {
        // A path without cells keeps its empty entry, so the airways after it keep their numbers.
        Route& airway = airways.emplace_back();
        for (Vec2i cell : cells) airway.push_back({map.ArrToWorldPos(cell)});
    }
    return airways;
}

}  // namespace redoubt
