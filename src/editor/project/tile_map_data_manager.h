#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "config/map_layout_config.h"
#include "editor/generator/generate_map_config.h"
#include "editor/palette/tile_map_editor_sprite_config.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

/// The project that the editor works on: the maps of one layout file, and every edit that can be made to them.
/// It outlives the editor's scenes. Map ids count from 1, airways and their points from 0. A `tile` is a coordinate of
/// the editor's drawing (editor_coords.h). An edit that throws has changed nothing.
class TileMapDataManager : public SceneSingleton<TileMapDataManager> {
public:
    /// The most rows or columns that a map may be given.
    static constexpr int maxSide = 100;

    using GridTransform = std::function<TileGrid(const TileGrid&)>;
    using AirwayTransform = std::function<GridPaths(const TileGrid&, GridPaths)>;

    explicit TileMapDataManager(const std::string& projectFolder);

    const std::string& dataBaseFolder() const { return folder; }
    std::string currentDataFilePath() const { return folder + "/tilemap_layout.txt"; }
    std::string oldDataFilePath() const { return folder + "/tilemap_layout_old.txt"; }
    static bool DataExist(const std::string& path);
    bool IsCurrentDataExist() const { return DataExist(currentDataFilePath()); }
    bool IsOldDataExist() const { return DataExist(oldDataFilePath()); }

    /// Throws `DataError` for a file that cannot be read whole, since saving it would lose the rest.
    static MapLayoutConfig Load(const std::string& path);
    /// In place of the maps that it has.
    void LoadCurrentData();
    void LoadOldData();
    void Save();
    /// Since the last load or save. Pre-baked paths do not count.
    bool IsDataHaveChanged() const;

    int MapCount() const { return static_cast<int>(currentData.lItems.size()); }
    bool HasMap(int mapId) const { return 1 <= mapId && mapId <= MapCount(); }
    const TileGrid& GridOf(int mapId) const { return currentData.GetMap(mapId).data; }
    /// Columns and rows.
    Vec2i GetMapSize(int mapId) const { return {GridOf(mapId).Columns(), GridOf(mapId).Rows()}; }
    MapTileTheme GetMapTheme(int mapId) const { return currentData.GetTheme(mapId); }
    int GetTileMapData(int mapId, int x, int y) const { return GridOf(mapId).At(y, x); }
    /// A map that the set lacks has none.
    static int CountTiles(int mapId, int tileId, const MapLayoutConfig& config);
    int CountTilesInCurrentData(int mapId, int tileId) const { return CountTiles(mapId, tileId, currentData); }
    int CountTilesInOldData(int mapId, int tileId) const { return oldData ? CountTiles(mapId, tileId, *oldData) : 0; }
    static void ResetMapData(TileGrid& grid);

    Vec2i GetArrCoordFromTileCoord(int mapId, Vec2i tile) const;
    Vec2i GetTileCoordFromArrCoord(int mapId, Vec2i cell) const;
    /// Whether the tile lies on the map. With `isAirCraft` that is all that it does.
    bool SetTileMapData(int mapId, int tileType, Vec2i tile, bool isAirCraft);

    GridPaths& GetAircraftPoints(int mapId) { return currentData.GetAircraftPaths(mapId); }
    /// Asking for an airway that is not there yet makes it, which moves the others in memory.
    GridPath& GetAircraftPoints(int mapId, int indexPath);
    /// -1 where the airway has no point.
    int GetIndexAircraftPoint(int mapId, int indexPath, Vec2i tile);
    /// Before the point of that index, or else at the end.
    void AddAircraftPoint(int mapId, int indexPath, int indexPointChanged, Vec2i tile);
    /// These three ignore an index that names no point.
    void UpdateAircraftPoint(int mapId, int indexPath, int indexPointUpdated, Vec2i tile);
    void RemoveAircraftPoint(int mapId, int indexPath, int indexPoint);
    void SwapAircraftPoint(int mapId, int indexPath, int indexPoint_1, int indexPoint_2);

    /// These two throw for a side below 1 or above `maxSide`.
    void AddNewMap(int rows, int columns, MapTileTheme theme);
    void ChangeMapSize(int mapId, int newRows, int newColumns);
    /// Both transforms are given the source's grid.
    void CloneMap(int mapId, const GridTransform& modifyAction, const AirwayTransform& modifyAircraft);
    void SwapMap(int mapId_1, int mapId_2);
    void ChangeTheme(int mapId, MapTileTheme theme, const std::map<int, int>& dicMapping);
    /// Throws, saying why, when the generator gives up.
    void GenerateMap(int mapId, const GenerateMapConfig& cfg);

    const TileMapEditorSpriteConfig tileCfg;
    MapLayoutConfig currentData;
    /// The reference maps, if there is a file of them.
    std::optional<MapLayoutConfig> oldData;

private:
    void PasteFromCurrentToSave() { savedData = currentData; }

    std::string folder;
    MapLayoutConfig savedData;
};

inline TileMapDataManager& Project() {
    return *TileMapDataManager::instance;
}

}  // namespace redoubt
