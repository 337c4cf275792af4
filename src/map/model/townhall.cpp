/*
 * Finds the townhalls of a grid and settles on which sides their doors are. Construction first
 * looks for marked door cells and, if there are none, measures the path that runs straight out
 * from each side. Doors are kept as steps from the centre, from which the door cells are worked
 * out on request.
 */
#include "map/model/townhall.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "map/model/tile_code.h"

namespace redoubt {
namespace {

// Marked doors are listed in this order, and `CalculatePath` starts prepared paths at the first
// door of the first townhall.
constexpr std::array candidateDirections{CellStep::down, CellStep::right, CellStep::left, CellStep::up};

struct DirectionAndWeight {
    Vec2i direction;
    /// The length of the straight run of path that leaves the block that way.
    int weight = 0;
};

}  // namespace

// `center` is set before the body runs, because both searches for a direction measure from it.
Townhall::Townhall(const TileGrid& grid, Vec2i leftUp, bool enableRotateTownhall) : center(leftUp + Vec2i{1, 1}) {
    direction = enableRotateTownhall ? GetDirectionManual(grid) : std::vector{CellStep::down};
    if (direction.empty()) direction = {GetDirectionAuto(grid)};
}

std::vector<Vec2i> Townhall::Door() const {
    std::vector<Vec2i> doors;
    for (Vec2i step : direction) doors.push_back(center + step);
    return doors;
}

std::vector<Vec2i> Townhall::GetDirectionManual(const TileGrid& grid) const {
    std::vector<Vec2i> marked;
    for (Vec2i step : candidateDirections) {
        if (GetTileTypeByArrCoord(grid, center + step) == TileCode::BASE_DOOR) marked.push_back(step);
    }
    return marked;
}

Vec2i Townhall::GetDirectionAuto(const TileGrid& grid) const {
    std::vector<DirectionAndWeight> runs;
    for (Vec2i step : candidateDirections) {
        // One step from the centre is the door, so the run starts two steps away. With the centre
        // at (5,5) and path at (5,7) and (5,8), the length downwards is 2. A read outside the grid
        // is no path and ends the loop.
        int length = 0;
        while (IsPathTile(center + step * (2 + length), grid)) ++length;
        runs.push_back({step, length});
    }
    // The order of equal runs does not matter, since a tie for the longest is refused below.
    std::ranges::sort(runs, std::greater{}, &DirectionAndWeight::weight);

    const int longest = runs[0].weight, second = runs[1].weight;
    if (longest == 0) Fail("map layout dont a path connect with townhall");
    // A run of one cell beside a longer one is a path that only passes by.
    if (second == longest || second > 1) Fail("map layout have more than one path into townhall");
    return runs[0].direction;
}

std::vector<Townhall> ConstructTownhall(const TileGrid& grid, bool enableRotateTownhall) {
    std::vector<Townhall> townhalls;
    for (Vec2i cell : BoundsOf(grid).Cells()) {
        // A door cell has a code of its own and never starts a block. In a scan row by row, the
        // first plain base cell outside the known blocks is taken as an upper-left corner.
        if (GetTileTypeByArrCoord(grid, cell) != TileCode::BASE) continue;
        if (std::ranges::any_of(townhalls, [cell](const Townhall& hall) { return hall.IsInBounds(cell); })) continue;
        townhalls.emplace_back(grid, cell, enableRotateTownhall);
    }
    if (townhalls.empty()) Fail("map layout dont have a townhall");
    return townhalls;
}

}  // namespace redoubt
