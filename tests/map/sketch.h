/*
 * Turns small text drawings into grids and maps for the tests, and matches the text of the errors
 * that a bad layout raises.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string_view>
#include <vector>

#include "map/model/map_data.h"

namespace redoubt {

using Sketch = std::vector<std::string_view>;

/// A grid from rows of characters. The arrows are gates of landing zones.
inline TileGrid GridOf(const Sketch& rows) {
    static const std::map<char, int> legend{{'.', 100}, {'#', 200}, {'T', 300}, {'D', 301}, {'o', 410},
                                            {'B', 515}, {'~', 610}, {'=', 611}, {'w', 671}, {'L', 700},
                                            {'v', 701}, {'<', 702}, {'>', 703}, {'^', 704}};
    // The first row sets the width. An unknown character or a later row that is too short throws
    // std::out_of_range; surplus characters in a longer row are ignored.
    TileGrid grid(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()), 0);
    for (Vec2i cell : BoundsOf(grid).Cells()) grid.At(cell.y, cell.x) = legend.at(rows[cell.y].at(cell.x));
    return grid;
}

inline MapData MapOf(const Sketch& rows, GridPaths airways = {}) {
    return MapData(GridOf(rows), std::move(airways), true);
}

inline auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
}

}  // namespace redoubt
