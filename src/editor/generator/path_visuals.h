#pragma once

#include "config/map_layout_config.h"

namespace redoubt {

class Random;

/// Draws a generated path over the editor's map, in a colour of its own. Each stretch is shifted a little at random, so
/// that paths through the same cells can be told apart.
void ShowRandomPathVisual(const GridPath& path, int pathIndex, const TileGrid& grid, MapTileTheme theme,
                          Random& random);
/// Removes them all.
void HideRandomPathVisual();

}  // namespace redoubt
