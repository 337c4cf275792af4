#pragma once

#include <vector>

#include "config/map_layout_config.h"
#include "map/model/big_obstacles.h"
#include "map/model/decorator_mask.h"
#include "map/model/landing_zones.h"
#include "map/model/tile_code.h"
#include "map/model/townhall.h"

namespace redoubt {

/// One map: its grid of tile codes and what follows from it. Only the grid changes after construction.
///
/// A cell has three names. Its *array cell* counts columns from the left and rows from the top. Its *tile coordinate*
/// has y up and its origin in the middle of the map, and is the *world point* of the cell's lower-left corner.
/// `cell` always means an array cell.
class MapData {
public:
    /// Throws `std::runtime_error` for a layout with no townhall, an unclear door, a big obstacle that is not made of
    /// squares, or no playable region.
    MapData(TileGrid grid, GridPaths airways, bool enableRotateTownhall);
    /// A fresh model of one of the game's maps. Ids count from 1.
    static MapData Load(int mapId, GameModeType mode);

    /// Columns and rows.
    Vec2i mapSize() const { return {mapData.Columns(), mapData.Rows()}; }
    /// `Bounds().Cells()` walks the map.
    CellBlock Bounds() const { return BoundsOf(mapData); }
    /// The part of the world that the map covers.
    Rect viewport() const;

    Vec2i TileCoordToArrCoord(Vec2i tile) const { return {tile.x + mapSize().x / 2, mapSize().y / 2 - 1 - tile.y}; }
    Vec2i ArrCoordToTileCoord(Vec2i cell) const { return {cell.x - mapSize().x / 2, mapSize().y / 2 - 1 - cell.y}; }
    /// The world point in the middle of a cell.
    Vec2 ArrToWorldPos(Vec2i cell) const { return Vec2(ArrCoordToTileCoord(cell)) + Vec2{0.5f, 0.5f}; }
    static Vec2i WorldToTileCoord(Vec2 point);
    Vec2i WorldToArrCoord(Vec2 point) const { return TileCoordToArrCoord(WorldToTileCoord(point)); }
    /// The mean of a block's tile coordinates; its world centre is half a cell further on both axes.
    Vec2 CenterOf(const CellBlock& block) const;

    /// `TileCode::NONE` outside the map.
    int GetTileTypeByArrCoord(Vec2i cell) const { return redoubt::GetTileTypeByArrCoord(mapData, cell); }
    int GetTileTypeByTileCoord(Vec2i tile) const { return GetTileTypeByArrCoord(TileCoordToArrCoord(tile)); }
    int FamilyAt(Vec2i cell) const { return TileCode::Family(GetTileTypeByArrCoord(cell)); }
    /// True for scenery and for what it cuts off from the playable region.
    bool IsInsideDecorator(Vec2i cell) const { return decoratorMask.IsDecorated(cell); }
    /// Leaves a hole, which is buildable ground.
    void DestroyAnObstacle(Vec2i cell) { mapData.At(cell.y, cell.x) = TileCode::GROUND_HOLE; }

    const std::vector<Townhall>& GetTownhalls() const { return lTownhall; }
    const Townhall& GetFirstTownhall() const { return lTownhall.front(); }
    /// Null where there is none, as with the other two look-ups by cell.
    const Townhall* GetTownhall(Vec2i cell) const;
    std::vector<Vec2i> GetTownhallDoors() const;

    const MapBigObstacleData* GetBigObstacleContains(Vec2i cell) const;
    /// These three throw for a cell that is in no big obstacle.
    Vec2i GetPosArrayBigObstacle(Vec2i cell) const { return RequireBigObstacle(cell).upperLeftCoord; }
    Vec2 GetCenterBigObstacle(Vec2i cell) const { return CenterOf(RequireBigObstacle(cell)); }
    int GetSizeBigObstacle(Vec2i cell) const { return RequireBigObstacle(cell).size().x; }

    const LandingZoneData* GetLaningZoneContains(Vec2i cell) const;
    /// These two throw for a cell that is in no landing zone.
    Vec2i GetPosArrayLandingZone(Vec2i cell) const { return RequireLandingZone(cell).upperLeftCoord; }
    Vec2 GetCenterLandingZone(Vec2i cell) const { return CenterOf(RequireLandingZone(cell)); }
    std::vector<Vec2i> GetLandingZoneGates() const;

    TileGrid mapData;
    GridPaths aircraftPaths;
    /// Never empty.
    std::vector<Townhall> lTownhall;
    std::vector<MapBigObstacleData> lBigObstacles;
    DecoratorMask decoratorMask;
    std::vector<LandingZoneData> lLangingZones;

private:
    const MapBigObstacleData& RequireBigObstacle(Vec2i cell) const;
    const LandingZoneData& RequireLandingZone(Vec2i cell) const;
};

}  // namespace redoubt
