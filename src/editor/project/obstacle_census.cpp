/*
 * Turns tile counts into obstacle counts and looks up what an obstacle pays.
 */
#include "editor/project/obstacle_census.h"

#include "config/config_manager.h"
#include "config/tables/static_object_config.h"
#include "editor/project/tile_map_data_manager.h"

namespace redoubt {

int ObstaclesIn(int cells, MapTileTheme theme, int tileId) {
    const int area = Project().tileCfg.GetTileArea(theme, tileId);
    // Whole obstacles only: 10 cells of area 4 make 2. Without a positive area each cell counts as
    // one.
    return area > 0 ? cells / area : cells;
}

std::optional<int> ObstacleReward(int tileId) {
    const ObjectIndex obstacle = GetObstacleFromTileType(tileId);
    if (obstacle == ObjectIndex::none) return std::nullopt;
    const StaticObjectConfigItem* row = ConfigManager::GetConfig<StaticObjectConfig>().GetObj(obstacle);
    // An obstacle without a row pays 0, which keeps it apart from a code that is no obstacle.
    return row ? row->reward_in_combat : 0;
}

}  // namespace redoubt
