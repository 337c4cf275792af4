#include "map/model/decorator_mask.h"

#include <algorithm>

#include "engine/core/log.h"
#include "map/model/tile_code.h"

namespace redoubt {
namespace {

constexpr Vec2i borderOffset{1, 1};
constexpr Vec2i sideSteps[] = {CellStep::up, CellStep::right, CellStep::down, CellStep::left};

/// The edge of a grid, read round and round: any index is valid, and higher ones lie clockwise.
class GridEdge {
public:
    explicit GridEdge(const TileGrid& grid) : grid(grid), cells(BoundsOf(grid).Ring()) {}

    int Length() const { return static_cast<int>(cells.size()); }
    Vec2i Cell(int index) const { return cells[(index % Length() + Length()) % Length()]; }
    int Code(int index) const { return GetTileTypeByArrCoord(grid, Cell(index)); }
    bool IsDecorator(int index) const { return IsDecoratorTile(grid, Cell(index)); }
    int CountOpen() const {
        return static_cast<int>(
            std::ranges::count_if(cells, [this](Vec2i cell) { return !IsDecoratorTile(grid, cell); }));
    }

    /// The steps from a decorator to the next one, which may be itself, going clockwise (1) or the other way (-1).
    int FindTheNextDecoratorTile(int index, int way) const {
        int steps = 1;
        while (!IsDecorator(index + steps * way)) ++steps;
        return steps;
    }

private:
    const TileGrid& grid;
    std::vector<Vec2i> cells;
};

/// Writes the border cells outside an edge cell of the map.
void SetArrayBorderData(TileGrid& bordered, const TileGrid& grid, Vec2i cell, int code) {
    for (Vec2i step : sideSteps) {
        const Vec2i outside = cell + step;
        if (!BoundsOf(grid).Contains(outside)) bordered.At(outside.y + 1, outside.x + 1) = code;
    }
}

void CloseDecoratedEdge(TileGrid& bordered, const TileGrid& grid) {
    const GridEdge edge(grid);
    if (edge.CountOpen() < 2) return;

    for (int i = 0; i < edge.Length(); ++i) {
        const bool here = edge.IsDecorator(i);
        if (edge.IsDecorator(i + 1) == here || edge.IsDecorator(i - 1) == here) continue;
        if (!here) {
            SetArrayBorderData(bordered, grid, edge.Cell(i), edge.Code(i + 1));
            continue;
        }
        const int clockwise = edge.FindTheNextDecoratorTile(i, 1), back = edge.FindTheNextDecoratorTile(i, -1);
        const int way = clockwise < back ? 1 : -1;
        for (int step = 0; step <= std::min(clockwise, back); ++step) {
            SetArrayBorderData(bordered, grid, edge.Cell(i + step * way), edge.Code(i));
        }
    }
}

void CloseDecoratedCorners(TileGrid& bordered) {
    const GridEdge edge(bordered);
    const int across = bordered.Columns() - 1, down = bordered.Rows() - 1;
    for (int corner : {0, across, across + down, 2 * across + down}) {
        if (!edge.IsDecorator(corner - 1) || !edge.IsDecorator(corner + 1)) continue;
        bordered.At(edge.Cell(corner).y, edge.Cell(corner).x) = edge.Code(corner + 1);
    }
}

/// The cells that connect with `start` and are not yet `seen`, marking them so.
std::vector<Vec2i> FloodOpenRegion(const TileGrid& grid, Vec2i start, std::vector<bool>& seen) {
    const CellBlock bounds = BoundsOf(grid);
    std::vector<Vec2i> region;
    auto reach = [&](Vec2i cell) {
        if (!bounds.Contains(cell) || IsDecoratorTile(grid, cell) || seen[bounds.IndexOf(cell)]) return;
        seen[bounds.IndexOf(cell)] = true;
        region.push_back(cell);
    };
    reach(start);
    for (std::size_t next = 0; next < region.size(); ++next) {
        for (Vec2i step : sideSteps) reach(region[next] + step);
    }
    return region;
}

}  // namespace

TileGrid CreateMapDataWithBorder(const TileGrid& grid) {
    TileGrid bordered(grid.Rows() + 2, grid.Columns() + 2, TileCode::GROUND);
    for (Vec2i cell : BoundsOf(grid).Cells()) {
        const int code = grid.At(cell.y, cell.x);
        bordered.At(cell.y + 1, cell.x + 1) = code;
        SetArrayBorderData(bordered, grid, cell, code);
    }
    CloseDecoratedEdge(bordered, grid);
    CloseDecoratedCorners(bordered);
    return bordered;
}

DecoratorMask::DecoratorMask(const TileGrid& grid) {
    const TileGrid codes = CreateMapDataWithBorder(grid);
    bordered = BoundsOf(codes);
    const std::vector<Vec2i> cells = bordered.Cells();
    auto isOnMap = [&grid](Vec2i cell) { return BoundsOf(grid).Contains(cell - borderOffset); };

    std::vector<bool> seen(cells.size());
    for (Vec2i start : cells) {
        const std::vector<Vec2i> region = FloodOpenRegion(codes, start, seen);
        if (2 * std::ranges::count_if(region, isOnMap) < grid.Rows() * grid.Columns()) continue;

        decorated.assign(cells.size(), true);
        for (Vec2i cell : region) decorated[bordered.IndexOf(cell)] = false;
        return;
    }
    Fail("map has amount of decorator tiles >= non-decorator one");
}

bool DecoratorMask::IsDecorated(Vec2i cell) const {
    return bordered.Contains(cell + borderOffset) && decorated[bordered.IndexOf(cell + borderOffset)];
}

}  // namespace redoubt
