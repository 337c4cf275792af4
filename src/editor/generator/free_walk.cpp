/*
 * Grows a path one cell at a time, testing the cells ahead, left and right and drawing the next
 * step from the free ones. The grid is only read, as the caller lays the finished path, so the
 * walk compares new cells with its own list. It never backs up to try another turn: with no free
 * cell it gives up, and the caller starts over.
 */
#include "editor/generator/free_walk.h"

#include <algorithm>

#include "editor/generator/effort.h"
#include "engine/core/random.h"
#include "map/model/tile_code.h"

namespace redoubt {
namespace {

enum class DataCellType { CanPlacePath, CannotPlacePath, OutOfMap };
enum class DirectionType { Straight, Left, Right };

auto CountAdjacentPathTiles(Vec2i cell, const GridPath& path) {
    return std::ranges::count_if(
        path, [cell](Vec2i other) { return std::abs(other.x - cell.x) + std::abs(other.y - cell.y) == 1; });
}

// A cell's one permitted neighbour is the cell the walker stands on. After (2,2), (3,2), (3,3),
// the cell (2,3) touches both (3,3) and (2,2), so it is refused. Tiles of earlier paths do not
// count, so walks may cross. A cell on the map but beyond the boundary is not OutOfMap, so the
// inner border of a half cannot end a walk.
DataCellType CheckDataCellType(const PathGround& ground, Vec2i cell, const GridPath& path) {
    if (!BoundsOf(ground.grid).Contains(cell)) return DataCellType::OutOfMap;
    const bool isFree = ground.boundary.Contains(cell) && ground.grid.At(cell.y, cell.x) != TileCode::BASE &&
                        std::ranges::count(path, cell) == 0 && CountAdjacentPathTiles(cell, path) == 1;
    return isFree ? DataCellType::CanPlacePath : DataCellType::CannotPlacePath;
}

// At least one way must be open, or this answers Right regardless. With a rate of 70, rolls 1 to
// 70 keep straight on; the others call again with straight ruled out, which settles on a side at
// once.
DirectionType RandomNextDirection(bool canGoStraight, bool canGoLeft, bool canGoRight, int straightRate,
                                  Random& random) {
    const int roll = random.Range(1, 101);
    const int side = random.Range(0, 2);
    if (!canGoStraight) return canGoLeft && (!canGoRight || side == 0) ? DirectionType::Left : DirectionType::Right;
    if (roll <= straightRate || !(canGoLeft || canGoRight)) return DirectionType::Straight;
    return RandomNextDirection(false, canGoLeft, canGoRight, straightRate, random);
}

}  // namespace

std::optional<GridPath> RandomPathWithAnyLength(const PathGround& ground, Vec2i center, Vec2i dir, int straightRate,
                                                Random& random, Effort& effort) {
    const auto minLength = static_cast<std::size_t>(Length(Vec2(ground.boundary.size())));
    GridPath path{center + dir * 2};
    for (Vec2i heading = dir;; path.push_back(path.back() + heading)) {
        effort.Spend(path.size());
        const auto look = [&](Vec2i step) { return CheckDataCellType(ground, path.back() + step, path); };
        const DataCellType ahead = look(heading);
        // A walk that meets the edge too early is not finished: ahead is then no free cell, so it
        // has to turn aside or fail.
        if (ahead == DataCellType::OutOfMap && path.size() >= minLength) return path;

        const bool straight = ahead == DataCellType::CanPlacePath;
        const bool left = look(LeftOf(heading)) == DataCellType::CanPlacePath;
        const bool right = look(RightOf(heading)) == DataCellType::CanPlacePath;
        if (!straight && !left && !right) return std::nullopt;

        const DirectionType next = RandomNextDirection(straight, left, right, straightRate, random);
        if (next != DirectionType::Straight) heading = next == DirectionType::Left ? LeftOf(heading) : RightOf(heading);
    }
}

}  // namespace redoubt
