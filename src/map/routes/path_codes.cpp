/*
 * Works out where a path can go on from a cell: the cell's own code is checked against `rules` for
 * each direction, and the neighbour that way must also be a path tile.
 */
#include "map/routes/path_codes.h"

#include <algorithm>
#include <array>

#include "map/model/cell_block.h"
#include "map/model/tile_code.h"

namespace redoubt {
namespace {

using Codes = std::array<int, 4>;

struct DirectionRule {
    Vec2i step;
    /// A code that any direction lists here allows only the directions that list it.
    Codes directionCodes;
    Codes bannedCodes;
};

constexpr DirectionRule rules[] = {
    {CellStep::up, {205, 218, 219, 220}, {201, 212, 213, 214}},
    {CellStep::right, {208, 216, 217, 220}, {204, 210, 211, 214}},
    {CellStep::down, {206, 215, 216, 218}, {202, 209, 210, 212}},
    {CellStep::left, {207, 215, 217, 219}, {203, 209, 211, 213}},
};

bool IsCodeInList(int code, const Codes& codes) {
    return std::ranges::find(codes, code) != codes.end();
}

}  // namespace

bool IsDirectionBanned(int code, Vec2i step) {
    return std::ranges::any_of(
        rules, [=](const DirectionRule& rule) { return rule.step == step && IsCodeInList(code, rule.bannedCodes); });
}

bool IsDirectionAllowed(int code, Vec2i step) {
    bool namesOtherWays = false;
    // Code 205 is listed for up alone, so it allows only up, and 220 allows up and right. No
    // direction lists 201, so only its ban on up counts.
    for (const DirectionRule& rule : rules) {
        if (!IsCodeInList(code, rule.directionCodes)) continue;
        if (rule.step == step) return true;
        namesOtherWays = true;
    }
    return !namesOtherWays && !IsDirectionBanned(code, step);
}

NextDirections FindNextDirection(Vec2i cell, std::optional<Vec2i> previous, const TileGrid& grid) {
    const int code = GetTileTypeByArrCoord(grid, cell);
    NextDirections next;
    for (const DirectionRule& rule : rules) {
        const Vec2i neighbour = cell + rule.step;
        if (neighbour != previous && IsDirectionAllowed(code, rule.step) && IsPathTile(neighbour, grid))
            next.steps.push_back(rule.step);
    }
    // Coming from {1, 3} to {0, 3}, straight on is {-1, 3}: off a grid that starts at column 0, so
    // the path may end there. A crawl's first cell has no `previous` and is not reported.
    next.endUnexpected = next.steps.empty() && previous && BoundsOf(grid).Contains(cell + (cell - *previous));
    return next;
}

}  // namespace redoubt
