#pragma once

#include <optional>

#include "config/enums/modes.h"

namespace redoubt {

/// How many obstacles that many cells of a code are, in a map of this theme.
int ObstaclesIn(int cells, MapTileTheme theme, int tileId);
/// What one of them pays in a battle; none for a code that is no obstacle.
std::optional<int> ObstacleReward(int tileId);

}  // namespace redoubt
