/*
 * Looks up obstacle widths in a plain list and merges pending changes, given by name, into it.
 */
#include "battle/obstacles/obstacle_config.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "framework/utils/parsing.h"

namespace redoubt {

float ObstacleConfig::GetRangeObstacle(ObjectIndex index) const {
    const auto listed = std::ranges::find(lObstacleRange, index, &ObjectObstacleCfg::objectIndex);
    return listed == lObstacleRange.end() ? 1 : listed->obstacleRange;
}

void ObstacleConfig::AddOrUpdateRange(ObjectIndex index, float range) {
    auto listed = std::ranges::find(lObstacleRange, index, &ObjectObstacleCfg::objectIndex);
    // The -1 marks a new entry in the log, as in "-1 => 2". Inserting invalidates the old
    // iterator, so the returned one replaces it.
    if (listed == lObstacleRange.end()) listed = lObstacleRange.insert(listed, {index, -1});
    Log::Info("[Size Obstacle] {}: {} => {}", EnumName(index), listed->obstacleRange, range);
    listed->obstacleRange = range;
}

void ObstacleConfig::AddOrUpdateRange() {
    // The pending list is kept, and a throw leaves the earlier updates applied.
    for (const auto& [name, range] : lObstacleAddOrUpdate)
        AddOrUpdateRange(StaticUtils::StringToEnum<ObjectIndex>(name), range);
}

}  // namespace redoubt
