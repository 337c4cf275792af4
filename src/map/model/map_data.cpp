/*
 * Builds the model of a map and answers questions about its cells, blocks and coordinates. The
 * constructor derives townhalls, obstacles, scenery and landing zones from the grid, and the
 * look-ups then search those lists. They are not derived again when the grid changes, so a
 * destroyed obstacle alters tile codes but not the lists. Look-ups by cell return null for a miss,
 * while the `Require` functions turn that null into an error.
 */
#include "map/model/map_data.h"

#include <algorithm>
#include <cmath>

#include "config/config_manager.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace redoubt {
namespace {

template <class Block>
const Block* FindContaining(const std::vector<Block>& blocks, Vec2i cell) {
    // The pointer returned points into the vector, so it holds only until that vector is changed
    // or destroyed.
    const auto found = std::ranges::find_if(blocks, [cell](const Block& block) { return block.Contains(cell); });
    return found == blocks.end() ? nullptr : &*found;
}

}  // namespace

// Members are initialised in the order of their declaration, so `mapData` must stay declared
// before those built from it. They read the member, since the parameter `grid` has been moved from
// by then.
MapData::MapData(TileGrid grid, GridPaths airways, bool enableRotateTownhall)
    : mapData(std::move(grid)),
      aircraftPaths(std::move(airways)),
      lTownhall(ConstructTownhall(mapData, enableRotateTownhall)),
      lBigObstacles(ConstructBigObstacle(mapData)),
      decoratorMask(mapData),
      lLangingZones(ConstructLandingZone(mapData)) {}

MapData MapData::Load(int mapId, GameModeType mode) {
    const GridPaths* airways = ConfigManager::GetAircraftPaths(mapId, mode);
    // The doors of a layout's townhalls follow its door cells or its paths, except on a map numbered below 1.
    const bool isOfAMode = std::ranges::count(enumValues<GameModeType>, mode) > 0;
    // Map 0 in a listed mode gives false, so its doors are on the lower side; map 3 gives true in
    // whichever mode.
    const bool enableRotateTownhall = mapId >= 1 || !isOfAMode;
    return MapData(ConfigManager::CloneMapData(mapId, mode), airways ? *airways : GridPaths{}, enableRotateTownhall);
}

Rect MapData::viewport() const {
    // The last row is the lowest in the world. A map of 20 by 12 cells has its lower-left cell at
    // (0,11), which is tile (-10,-6), so the area runs to (10,6).
    const Vec2 lowerLeft(ArrCoordToTileCoord({0, mapSize().y - 1}));
    return {lowerLeft, lowerLeft + Vec2(mapSize())};
}

Vec2i MapData::WorldToTileCoord(Vec2 point) {
    // Things are parked at the limits of int, where a plain conversion is undefined.
    constexpr float farOutside = 1e6f;
    auto floor = [](float value) {
        // Rounding down keeps points left of or below the origin in their own cell: -0.5 gives -1,
        // where a plain conversion would give 0. `fmax` passes over a NaN, which therefore ends as
        // -1000000.
        return static_cast<int>(std::floor(std::fmin(std::fmax(value, -farOutside), farOutside)));
    };
    return {floor(point.x), floor(point.y)};
}

Vec2 MapData::CenterOf(const CellBlock& block) const {
    // The sum becomes floating point before it is halved, so the half is kept. On a map of 20 by
    // 12, the block from (4,2) to (5,3) has the tiles (-6,3) and (-5,2), whose mean is (-5.5,2.5).
    return Vec2(ArrCoordToTileCoord(block.upperLeftCoord) + ArrCoordToTileCoord(block.lowerRightCoord)) / 2;
}

const Townhall* MapData::GetTownhall(Vec2i cell) const {
    const auto found = std::ranges::find_if(lTownhall, [cell](const Townhall& hall) { return hall.IsInBounds(cell); });
    return found == lTownhall.end() ? nullptr : &*found;
}

std::vector<Vec2i> MapData::GetTownhallDoors() const {
    std::vector<Vec2i> doors;
    for (const Townhall& townhall : lTownhall) std::ranges::copy(townhall.Door(), std::back_inserter(doors));
    return doors;
}

const MapBigObstacleData* MapData::GetBigObstacleContains(Vec2i cell) const {
    return FindContaining(lBigObstacles, cell);
}

const LandingZoneData* MapData::GetLaningZoneContains(Vec2i cell) const {
    return FindContaining(lLangingZones, cell);
}

std::vector<Vec2i> MapData::GetLandingZoneGates() const {
    std::vector<Vec2i> gates;
    // A zone without a gate adds its upper-left cell here.
    for (const LandingZoneData& zone : lLangingZones) gates.push_back(zone.spawnCoord);
    return gates;
}

const MapBigObstacleData& MapData::RequireBigObstacle(Vec2i cell) const {
    if (const auto* square = GetBigObstacleContains(cell)) return *square;
    Fail("there is no big obstacle at ({}, {})", cell.x, cell.y);
}

const LandingZoneData& MapData::RequireLandingZone(Vec2i cell) const {
    if (const auto* zone = GetLaningZoneContains(cell)) return *zone;
    Fail("there is no landing zone at ({}, {})", cell.x, cell.y);
}

}  // namespace redoubt
