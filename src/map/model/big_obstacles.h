#pragma once

#include <array>
#include <vector>

#include "map/model/cell_block.h"

namespace redoubt {

/// The cells of one big obstacle, or of several that stand side by side and are yet to be split.
struct MapBigObstacleData : CellBlock {
    /// The sides that an obstacle may have, the preferred one first.
    static constexpr std::array singleObstacleSize{2, 3};

    /// Whether it is one square of an allowed side.
    bool IsSigleObstacle() const;
    /// The squares that tile the rectangle, row by row. Throws if no allowed side divides it.
    std::vector<MapBigObstacleData> Split() const;
};

/// The square of every big obstacle of a layout.
std::vector<MapBigObstacleData> ConstructBigObstacle(const TileGrid& grid);

}  // namespace redoubt
