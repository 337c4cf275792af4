#pragma once

#include "config/map_layout_config.h"

// Paths that touch would send the battle's crawl astray. These put steering codes where it needs them.

namespace redoubt {

class Effort;

/// Shuts off from each other the paths that merely run side by side. Crossings and shared stretches stay open.
void PlaceBannedTiles(TileGrid& grid, const GridPaths& allPaths);

/// Repairs one faulty route after another until the battle's crawl passes. False if one cannot be repaired.
bool PlaceDirectionTiles(TileGrid& grid, Effort& effort);

/// Makes the last plain cell of a faulty route that has another way out allow only that. False if there is none.
bool CorrectAnInvalidPath(TileGrid& grid, const GridPath& route, Effort& effort);

}  // namespace redoubt
