#pragma once

#include <optional>
#include <vector>

namespace redoubt {

/// One request to the map generator.
struct GenerateMapConfig {
    /// The chance, in percent, that a free walk keeps straight on where it can.
    int straightRate = 0;
    /// Adds a mirror image to each path.
    bool symmetric = false;
    int entryCount = 0;
    /// The length of each entry's path. Without them the paths are free walks.
    std::optional<std::vector<int>> pathTilesCount;
    /// Lays the last generated paths again instead of new ones.
    bool useLastRandom = false;
};

}  // namespace redoubt
