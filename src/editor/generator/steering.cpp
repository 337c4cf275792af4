/*
 * Writes steering codes into path cells in two ways. One pass compares all known paths and bans
 * steps between neighbours that no path joins. The other runs the crawl, takes the route it
 * refuses, gives one cell of that route an allowing code and runs the crawl again. Both turn a
 * test of the four sides into a code through the same table, and the search for a way out charges
 * its work to a shared effort budget.
 */
#include "editor/generator/steering.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "editor/generator/effort.h"
#include "map/model/map_data.h"
#include "map/routes/crawl.h"
#include "map/routes/path_codes.h"

namespace redoubt {
namespace {

// One bit for each side, so that a set of sides is a sum. The values must match the order in which
// CodesFor visits the steps.
enum Side { right = 1, left = 2, down = 4, up = 8 };

struct SteeringCodes {
    int sides;
    int banned;
    int allowed;
};

/// Three or four sides have no code.
constexpr SteeringCodes steeringCodes[] = {
    {up, 201, 205},          {down, 202, 206},         {left, 203, 207},         {right, 204, 208},
    {down | left, 209, 215}, {down | right, 210, 216}, {left | right, 211, 217}, {up | down, 212, 218},
    {up | left, 213, 219},   {up | right, 214, 220},
};

/// The codes for exactly the steps that pass the test, or null.
template <class Test>
const SteeringCodes* CodesFor(Test test) {
    int sides = 0;
    // Each answer is shifted in as the lowest bit. If up and right pass, the sum runs 1, 2, 4, 9,
    // which is up | right and finds the codes 214 and 220.
    for (Vec2i step : {CellStep::up, CellStep::down, CellStep::left, CellStep::right}) sides = 2 * sides + test(step);
    const auto found = std::ranges::find(steeringCodes, sides, &SteeringCodes::sides);
    return found == std::end(steeringCodes) ? nullptr : found;
}

bool Holds(const GridPath& path, Vec2i cell) {
    return std::ranges::find(path, cell) != path.end();
}

/// The route that the crawl refuses, door first; none if it passes.
std::optional<GridPath> ValidatePathsInMap(const TileGrid& grid) {
    try {
        CalculatePath(MapData(grid, {}, true), nullptr, true);
        return std::nullopt;
    } catch (const InvalidPathException& invalid) {
        return invalid.pathInArray;
    }
}

/// Asks whether a crawl that leaves a faulty route could end without meeting that route again.
struct WayOutSearch {
    bool CanGoFromTile(Vec2i cell, Vec2i step) const {
        GridPath visited;
        return IsPathTile(cell + step, grid) && FindAWayOut(cell + step, cell, visited);
    }

    bool FindAWayOut(Vec2i cell, Vec2i previous, GridPath& visited) const {
        constexpr std::size_t costOfAStep = 40;
        // The lookups below scan both lists, so the charge grows with them: a route of 60 cells
        // and 20 visited ones cost 40 + 80 / 4 = 60.
        effort.Spend(costOfAStep + (route.size() + visited.size()) / 4);
        if (Holds(route, cell) || Holds(visited, cell)) return false;
        visited.push_back(cell);

        const std::vector<Vec2i> steps = FindNextDirection(cell, previous, grid).steps;
        // A cell without a next step counts as a way out. The first step shares the visited list,
        // so cells tried in vain there stay closed to the other steps, which each work on a copy.
        if (steps.empty() || FindAWayOut(cell + steps.front(), cell, visited)) return true;
        return std::any_of(steps.begin() + 1, steps.end(), [&](Vec2i step) {
            GridPath branch = visited;
            return FindAWayOut(cell + step, cell, branch);
        });
    }

    const TileGrid& grid;
    const GridPath& route;
    Effort& effort;
};

}  // namespace

void PlaceBannedTiles(TileGrid& grid, const GridPaths& allPaths) {
    std::set<std::pair<Vec2i, Vec2i>> walkedSteps;
    for (const GridPath& path : allPaths) {
        // The pair is sorted, so a step counts as walked whichever way a path takes it.
        for (std::size_t i = 1; i < path.size(); ++i) walkedSteps.insert(std::minmax(path[i - 1], path[i]));
    }
    const auto isAPartOfPath = [&](Vec2i a, Vec2i b) { return walkedSteps.contains(std::minmax(a, b)); };

    for (const GridPath& path : allPaths) {
        for (Vec2i cell : path) {
            const SteeringCodes* codes = CodesFor([&](Vec2i step) {
                const Vec2i neighbour = cell + step;
                return IsPathTile(neighbour, grid) && !isAPartOfPath(cell, neighbour) && !Holds(path, neighbour);
            });
            // With no side to ban, or with three or four, the cell keeps its code.
            if (codes) grid.At(cell.y, cell.x) = codes->banned;
        }
    }
}

bool PlaceDirectionTiles(TileGrid& grid, Effort& effort) {
    constexpr std::size_t costOfACell = 50;
    // Each repair turns one plain cell into a steering code that is never made plain again here,
    // so the rounds must come to an end.
    while (const std::optional<GridPath> route = ValidatePathsInMap(grid)) {
        effort.Spend(costOfACell * grid.Rows() * grid.Columns());
        if (!CorrectAnInvalidPath(grid, *route, effort)) return false;
    }
    return true;
}

bool CorrectAnInvalidPath(TileGrid& grid, const GridPath& route, Effort& effort) {
    const WayOutSearch search{grid, route, effort};
    // The search goes from the end of the route, where the crawl failed, back towards the door.
    // Cells that already carry a steering code are passed over, so earlier bans and repairs
    // survive.
    for (auto cell = route.rbegin(); cell != route.rend(); ++cell) {
        if (grid.At(cell->y, cell->x) != TileCode::PATH) continue;
        const SteeringCodes* codes = CodesFor([&](Vec2i step) { return search.CanGoFromTile(*cell, step); });
        if (!codes) continue;
        grid.At(cell->y, cell->x) = codes->allowed;
        return true;
    }
    return false;
}

}  // namespace redoubt
