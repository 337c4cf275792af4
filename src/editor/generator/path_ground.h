#pragma once

#include "config/tile_grid.h"
#include "map/model/cell_block.h"

namespace redoubt {

/// Where a new path may be laid.
struct PathGround {
    const TileGrid& grid;
    /// The grid, or its top or left half.
    CellBlock boundary;
};

/// The steps to either side of a walker, as seen on the map.
constexpr Vec2i LeftOf(Vec2i heading) {
    return {heading.y, -heading.x};
}
constexpr Vec2i RightOf(Vec2i heading) {
    return {-heading.y, heading.x};
}

}  // namespace redoubt
