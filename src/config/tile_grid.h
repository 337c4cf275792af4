#pragma once

#include <vector>

namespace redoubt {

/// A rectangle of tile codes. Row 0 is the top of the map.
class TileGrid {
public:
    /// Far beyond any playable map; it keeps a damaged size from asking for all the memory there is.
    static constexpr int maxSide = 256;

    TileGrid() = default;
    /// Throws `std::out_of_range` for a side that is negative or above `maxSide`.
    TileGrid(int rows, int columns, int code);

    int Rows() const { return rows; }
    int Columns() const { return columns; }
    bool Contains(int row, int column) const { return 0 <= row && row < rows && 0 <= column && column < columns; }

    /// Throws `std::out_of_range` outside the grid.
    int& At(int row, int column) { return codes[PositionOf(row, column)]; }
    int At(int row, int column) const { return codes[PositionOf(row, column)]; }

    /// Every code, row by row.
    auto begin() { return codes.begin(); }
    auto end() { return codes.end(); }
    auto begin() const { return codes.begin(); }
    auto end() const { return codes.end(); }

    bool operator==(const TileGrid&) const = default;

private:
    std::size_t PositionOf(int row, int column) const;

    int rows = 0;
    int columns = 0;
    std::vector<int> codes;
};

}  // namespace redoubt
