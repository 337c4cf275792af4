#pragma once

#include <vector>

#include "map/model/cell_block.h"

namespace redoubt {

/// Tells the playable region of a map from the scenery and whatever the scenery cuts off.
/// The playable region is the first connected one that covers at least half of the map.
class DecoratorMask {
public:
    /// Throws if there is no playable region.
    explicit DecoratorMask(const TileGrid& grid);

    /// Answers for the map and for a border of one cell around it; false further out.
    bool IsDecorated(Vec2i cell) const;

private:
    CellBlock bordered;
    std::vector<bool> decorated;
};

/// The grid within a border of one cell, through which regions may connect. The border continues the edge, except that
/// it closes one-cell gaps in a decorated edge and joins a lone decorator on the edge to the nearest other one.
TileGrid CreateMapDataWithBorder(const TileGrid& grid);

}  // namespace redoubt
