#pragma once

#include <vector>

#include "config/enums/modes.h"
#include "config/tile_grid.h"
#include "engine/core/math.h"

namespace redoubt {

using GridPath = std::vector<Vec2i>;
using GridPaths = std::vector<GridPath>;

/// One map as it is stored. What its codes and points mean is the business of the `map` floor.
struct MapLayoutConfigItem {
    MapTileTheme theme = MapTileTheme::space_station;
    TileGrid data;
    GridPaths preBakedPaths;
    GridPaths aircraftPaths;

    bool operator==(const MapLayoutConfigItem&) const = default;
};

/// The maps of one game mode. A map's id is its position plus one; any other id throws `std::out_of_range`.
struct MapLayoutConfig {
    MapTileTheme GetTheme(int mapId) const { return GetMap(mapId).theme; }
    TileGrid CloneMapData(int mapId) const { return GetMap(mapId).data; }
    GridPaths& GetPreBakedPaths(int mapId) { return GetMap(mapId).preBakedPaths; }
    GridPaths& GetAircraftPaths(int mapId) { return GetMap(mapId).aircraftPaths; }

    MapLayoutConfigItem& GetMap(int mapId) { return lItems[PositionOf(mapId)]; }
    const MapLayoutConfigItem& GetMap(int mapId) const { return lItems[PositionOf(mapId)]; }

    std::vector<MapLayoutConfigItem> lItems;

private:
    std::size_t PositionOf(int mapId) const;
};

}  // namespace redoubt
