/*
 * Builds a grid of tile codes in one flat list and turns a row and column into a position in it.
 */
#include "config/tile_grid.h"

#include <fmt/format.h>
#include <stdexcept>

namespace redoubt {

TileGrid::TileGrid(int rows, int columns, int code) : rows(rows), columns(columns) {
    // Checked before the allocation; it also bounds the product below at 256 * 256 = 65536, well
    // within an `int`.
    if (rows < 0 || rows > maxSide || columns < 0 || columns > maxSide) {
        throw std::out_of_range(fmt::format("a map cannot be {} tiles wide and {} high", columns, rows));
    }
    codes.assign(static_cast<std::size_t>(rows * columns), code);
}

std::size_t TileGrid::PositionOf(int row, int column) const {
    if (!Contains(row, column))
        throw std::out_of_range(fmt::format("row {}, column {} is outside the map", row, column));
    // Rows lie end to end: with 10 columns, row 2, column 3 is at 23.
    return static_cast<std::size_t>(row * columns + column);
}

}  // namespace redoubt
