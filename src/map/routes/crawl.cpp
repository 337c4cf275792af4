/*
 * Works out the routes that troops walk, on the ground and from landing zones. Ground routes are
 * crawled outwards from the townhall doors, or taken from prepared paths, and reversed at the end
 * so that they lead to a door. A crawl from a landing zone starts outside its gate and, on meeting
 * a finished ground route, takes over the rest of it. Ground routes must therefore be calculated
 * first and passed in already reversed.
 */
#include "map/routes/crawl.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "map/model/map_data.h"
#include "map/routes/path_codes.h"

namespace redoubt {
namespace {

/// Each fork that merges again doubles the routes, so a small layout could ask for more than memory holds.
constexpr std::size_t maxRoutes = 4096;

// Exact comparison of floats works because the positions of a cell all come from `ArrToWorldPos`
// and so are identical.
Route::const_iterator FindPoint(const Route& route, Vec2 position) {
    return std::ranges::find(route, position, &PositionInfo::position);
}

/// Follows path cells from a start, copying the route at every fork.
class Crawler {
public:
    /// With a `goal`, a route ends by taking over the rest of it, and one that never meets it is left empty.
    Crawler(const MapData& map, bool validatePath, const Route* goal = nullptr)
        : map(map), validatePath(validatePath), goal(goal) {}

    std::vector<Route> From(Vec2i start) {
        routes = {Route{}};
        CrawlPath(start, std::nullopt, 0);
        return std::move(routes);
    }

private:
    // Follows one route in a loop and calls itself for the extra branches of a fork. The route is
    // passed by index, since a fork adds to `routes` and may move its elements, which would leave
    // a reference dangling.
    void CrawlPath(Vec2i cell, std::optional<Vec2i> previous, std::size_t id) {
        for (;;) {
            AddCellToPath(cell, routes[id]);
            if (JoinGoal(routes[id])) return;

            const auto [steps, endUnexpected] = FindNextDirection(cell, previous, map.mapData);
            if (endUnexpected && validatePath) throw InvalidPathException(map, routes[id]);
            if (steps.empty()) break;

            // Branches are copied before this route takes its own next step, so each copy ends at
            // the fork. With three steps, the second and third go to copies and the first
            // continues here.
            for (std::size_t k = 1; k < steps.size(); ++k) CrawlPath(cell + steps[k], cell, Fork(id));
            previous = cell;
            cell += steps.front();
        }
        // A crawl that meets its goal has returned above, so a route that gets here ran out of
        // path without meeting it.
        if (goal) routes[id].clear();
    }

    void AddCellToPath(Vec2i cell, Route& route) const {
        const Vec2 position = map.ArrToWorldPos(cell);
        // Coming back to a cell of the same route means a loop, which would never end. This is
        // refused even when `validatePath` is off.
        if (FindPoint(route, position) != route.end()) throw InvalidPathException(map, route);
        route.push_back({position});
    }

    bool JoinGoal(Route& route) const {
        if (!goal) return false;
        const auto meeting = FindPoint(*goal, route.back().position);
        if (meeting == goal->end()) return false;
        // The meeting point is copied too and so stands twice: A B joined to X B Y gives A B B Y.
        // `CalculatePathFromLandingZone` removes the repeat.
        route.insert(route.end(), meeting, goal->end());
        return true;
    }

    std::size_t Fork(std::size_t id) {
        // Twelve forks in two that each merge again give 4096 routes, which still passes; a
        // thirteenth fails.
        if (routes.size() >= maxRoutes) Fail("the paths fork into more than {} routes", maxRoutes);
        routes.push_back(Route(routes[id]));
        return routes.size() - 1;
    }

    const MapData& map;
    bool validatePath;
    const Route* goal;
    std::vector<Route> routes;
};

}  // namespace

InvalidPathException::InvalidPathException(const MapData& map, Route route)
    // The route is all that it tells.
    : std::runtime_error(""), pathInWorld(std::move(route)) {
    // Reads the member, because the parameter has been moved from.
    for (const PositionInfo& point : pathInWorld) pathInArray.push_back(map.WorldToArrCoord(point.position));
}

std::vector<Route> CalculatePath(const MapData& map, const GridPaths* preBakedPaths, bool validatePath) {
    const std::vector<Vec2i> doors = map.GetTownhallDoors();
    std::vector<Route> routes;
    if (preBakedPaths && !preBakedPaths->empty()) {
        for (const GridPath& cells : *preBakedPaths) {
            // Prepared paths leave out the door, so it is put in front. They are listed from the
            // door outwards, like crawled routes, until the reversal below.
            Route& route = routes.emplace_back(Route{{map.ArrToWorldPos(doors.front())}});
            for (Vec2i cell : cells) route.push_back({map.ArrToWorldPos(cell)});
        }
    } else {
        for (Vec2i door : doors) std::ranges::move(Crawler(map, validatePath).From(door), std::back_inserter(routes));
    }
    for (Route& route : routes) std::ranges::reverse(route);
    return routes;
}

std::vector<Route> CalculatePathFromLandingZone(const MapData& map, const LandingZoneData& zone,
                                                const std::vector<Route>& groundRoutes) {
    const Vec2i start = zone.GetSpawnNextCoord();
    std::vector<Route> shortest;
    for (const Route& groundRoute : groundRoutes) {
        for (Route& candidate : Crawler(map, false, &groundRoute).From(start)) {
            if (candidate.empty()) continue;
            candidate.erase(std::unique(candidate.begin(), candidate.end()), candidate.end());
            candidate.insert(candidate.begin(), {map.ArrToWorldPos(zone.spawnCoord)});
            // Length is counted in points. The comparison is strict, so the first of equally short
            // routes stays, and the list never holds more than one.
            if (shortest.empty() || candidate.size() < shortest.front().size()) shortest = {std::move(candidate)};
        }
    }
    return shortest;
}

std::vector<Route> CalculatePathFromLandingZone(const MapData& map, const std::vector<Route>& groundRoutes) {
    std::vector<Route> routes;
    for (const LandingZoneData& zone : map.lLangingZones) {
        // A zone from which no ground route is reached adds nothing, so the routes may be fewer
        // than the zones.
        std::ranges::move(CalculatePathFromLandingZone(map, zone, groundRoutes), std::back_inserter(routes));
    }
    return routes;
}

}  // namespace redoubt
