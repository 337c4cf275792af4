#pragma once

#include "config/map_layout_config.h"
#include "editor/generator/path_ground.h"

namespace redoubt {

/// Where a path of fixed length leaves the map.
struct PathEnd {
    Vec2i endpoint;
    /// Whether its last stretch runs along a row.
    bool isHorizontal = false;
};

/// Straight runs from the cell outside a townhall's door to `end`, round the townhall where it is in the way, with a
/// zigzag in the last run to make up the length. There is always one, and nothing checks it: the map stores it, and
/// enemies walk it as it is.
GridPath RandomPathWithTargetLength(const PathGround& ground, Vec2i center, Vec2i dir, PathEnd end, int targetLength);

}  // namespace redoubt
