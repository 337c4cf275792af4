#pragma once

#include <vector>

#include "config/tile_grid.h"
#include "map/model/cell_block.h"

namespace redoubt {

/// A base that enemies walk to: a block of 3x3 cells, entered through the middle cell of one or more sides.
class Townhall {
public:
    static constexpr int side = 3;

    /// Without `enableRotateTownhall` the door is on the lower side. With it, the doors are those that the layout
    /// marks, or else the one that a path clearly leads to; it throws if there is no such path.
    Townhall(const TileGrid& grid, Vec2i leftUp, bool enableRotateTownhall);

    Vec2i Center() const { return center; }
    Vec2i LeftUp() const { return center - Vec2i{1, 1}; }
    CellBlock Block() const { return CellBlock::At(LeftUp(), {side, side}); }
    bool IsInBounds(Vec2i cell) const { return Block().Contains(cell); }

    /// The steps from the centre to the doors; at least one.
    const std::vector<Vec2i>& Direction() const { return direction; }
    /// The door cells, which are part of the block.
    std::vector<Vec2i> Door() const;

private:
    std::vector<Vec2i> GetDirectionManual(const TileGrid& grid) const;
    Vec2i GetDirectionAuto(const TileGrid& grid) const;

    Vec2i center;
    std::vector<Vec2i> direction;
};

/// Every townhall of a layout, row by row. Throws if there is none.
std::vector<Townhall> ConstructTownhall(const TileGrid& grid, bool enableRotateTownhall);

}  // namespace redoubt
