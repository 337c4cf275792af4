#pragma once

#include "config/tile_grid.h"
#include "engine/core/math.h"

// Where the editor draws a map. With an odd number of rows this is one row higher than where `MapData` puts it.

namespace redoubt {

inline Vec2i EditorTileOf(const TileGrid& grid, Vec2i cell) {
    return {cell.x - grid.Columns() / 2, grid.Rows() - 1 - cell.y - grid.Rows() / 2};
}

inline Vec2i EditorCellOf(const TileGrid& grid, Vec2i tile) {
    return {tile.x + grid.Columns() / 2, grid.Rows() - 1 - tile.y - grid.Rows() / 2};
}

/// The world point in the middle of a cell.
inline Vec2 EditorCenterOf(const TileGrid& grid, Vec2i cell) {
    return Vec2(EditorTileOf(grid, cell)) + Vec2{0.5f, 0.5f};
}

inline Rect EditorBoundsOf(const TileGrid& grid) {
    const Vec2 corner(EditorTileOf(grid, {0, grid.Rows() - 1}));
    return {corner, corner + Vec2(Vec2i{grid.Columns(), grid.Rows()})};
}

}  // namespace redoubt
