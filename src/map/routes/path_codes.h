#pragma once

#include <optional>
#include <vector>

#include "config/tile_grid.h"
#include "engine/core/math.h"

namespace redoubt {

/// Whether a cell's code shuts it off from its neighbour one `step` away (201 to 204, 209 to 214).
bool IsDirectionBanned(int code, Vec2i step);
/// Whether a crawl may leave a cell that way. Besides the bans, 205 to 208 and 215 to 220 name the only ways out.
bool IsDirectionAllowed(int code, Vec2i step);

struct NextDirections {
    /// In the order up, right, down, left.
    std::vector<Vec2i> steps;
    /// The path stops inside the map instead of leaving it.
    bool endUnexpected = false;
};

/// The ways in which a path goes on from a cell, other than back to `previous`.
NextDirections FindNextDirection(Vec2i cell, std::optional<Vec2i> previous, const TileGrid& grid);

}  // namespace redoubt
