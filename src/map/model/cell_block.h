#pragma once

#include <vector>

#include "config/tile_grid.h"
#include "engine/core/math.h"

namespace redoubt {

/// A rectangle of array cells, both corners included.
struct CellBlock {
    /// The block of `size` cells whose upper-left one is `origin`.
    static constexpr CellBlock At(Vec2i origin, Vec2i size) { return {origin, origin + size - Vec2i{1, 1}}; }

    Vec2i size() const { return lowerRightCoord - upperLeftCoord + Vec2i{1, 1}; }
    bool Contains(Vec2i cell) const;
    /// Grows to take in a cell that touches a side. Refuses one that is further off or touches only a corner.
    bool Append(Vec2i cell);

    /// Row by row from the top, each from the left.
    std::vector<Vec2i> Cells() const;
    /// The position of a cell in `Cells`.
    int IndexOf(Vec2i cell) const;
    /// The outermost cells, clockwise on screen from the upper-left one.
    std::vector<Vec2i> Ring() const;

    bool operator==(const CellBlock&) const = default;

    Vec2i upperLeftCoord;
    Vec2i lowerRightCoord;
};

inline CellBlock BoundsOf(const TileGrid& grid) {
    return CellBlock::At({}, {grid.Columns(), grid.Rows()});
}

}  // namespace redoubt
