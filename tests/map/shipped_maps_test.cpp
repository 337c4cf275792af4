#include <gtest/gtest.h>

#include "config/files/map_layout_read_write_manager.h"
#include "engine/core/enum_names.h"
#include "engine/engine.h"
#include "map/model/map_data.h"
#include "map/routes/crawl.h"
#include "map/routes/map_routes.h"
#include "map/tiles/map_tile.h"

namespace redoubt {
namespace {

void ExpectPlayable(const MapLayoutConfigItem& layout) {
    const MapData map(layout.data, layout.aircraftPaths, true);
    EXPECT_FALSE(MapRoutes(map, &layout.preBakedPaths).lPaths.empty());
    EXPECT_EQ(CalculatePathFromLandingZone(map, CalculatePath(map, &layout.preBakedPaths, true)).size(),
              map.lLangingZones.size());

    const MapTile art = LoadTileByType(layout.theme);
    for (Vec2i cell : map.Bounds().Cells()) EXPECT_TRUE(art.GetTileData(map, cell).sprite) << cell.x << ", " << cell.y;
    for (const MapBigObstacleData& square : map.lBigObstacles) {
        EXPECT_EQ(LoadObstacleArt(map.GetTileTypeByArrCoord(square.upperLeftCoord)).Side(), square.size().x);
    }
}

TEST(ShippedMaps, HaveRoutesFromEveryEntranceAndArtForEveryCell) {
    Engine engine;
    MapLayoutReadWriteManager files;
    files.ReadMapLayout_device();
    for (GameModeType mode : enumValues<GameModeType>) {
        const auto& layouts = files.GetMapLayoutConfig(mode).lItems;
        EXPECT_FALSE(layouts.empty());
        for (std::size_t i = 0; i < layouts.size(); ++i) {
            SCOPED_TRACE(EnumName(mode) + " map " + std::to_string(i + 1));
            EXPECT_NO_THROW(ExpectPlayable(layouts[i]));
        }
    }
}

}  // namespace
}  // namespace redoubt
