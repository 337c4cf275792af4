#pragma once

#include <string>
#include <vector>

#include "config/enums/objects.h"

namespace redoubt {

struct ObjectObstacleCfg {
    ObjectIndex objectIndex{};
    float obstacleRange = 0;
};

struct ObjectObstacleUpdateCfg {
    /// The name of an `ObjectIndex`.
    std::string objectIndex;
    float obstacleRange = 0;
};

/// A designer's notes of how wide each obstacle is, in tiles. Battles go by the table's `size_collider` instead.
struct ObstacleConfig {
    /// 1 for one that is not listed.
    float GetRangeObstacle(ObjectIndex index) const;
    float GetRangeObstacle(int tileCode) const { return GetRangeObstacle(GetObstacleFromTileType(tileCode)); }

    void AddOrUpdateRange(ObjectIndex index, float range);
    /// Applies every pending update. Throws at a name that is no object's.
    void AddOrUpdateRange();

    std::vector<ObjectObstacleCfg> lObstacleRange;
    std::vector<ObjectObstacleUpdateCfg> lObstacleAddOrUpdate;
};

}  // namespace redoubt
