#pragma once

#include <optional>

#include "config/map_layout_config.h"
#include "editor/generator/path_ground.h"

namespace redoubt {

class Effort;
class Random;

/// A random walk from the cell outside a townhall's door to the map's edge, which never touches itself and is at least
/// as long as the boundary's diagonal. None if it boxes itself in.
std::optional<GridPath> RandomPathWithAnyLength(const PathGround& ground, Vec2i center, Vec2i dir, int straightRate,
                                                Random& random, Effort& effort);

}  // namespace redoubt
