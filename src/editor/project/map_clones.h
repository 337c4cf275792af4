#pragma once

#include "config/map_layout_config.h"

namespace redoubt {

enum class CloneTransform { KeepOriginal, RotateRight, RotateLeft, Rotate180, FlipVertical, FlipHorizontal };

/// The steering codes that name one direction turn with the grid. Those that name two, and gates, stay as they are.
TileGrid TransformGrid(const TileGrid& source, CloneTransform transform);
GridPaths TransformAirways(const TileGrid& source, GridPaths airways, CloneTransform transform);

}  // namespace redoubt
