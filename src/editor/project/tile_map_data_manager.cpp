/*
 * Holds the project's maps in memory, reads and writes their layout file, and carries out the
 * edits. Edits work on `currentData`; `savedData` is a copy taken after each load or save, and
 * comparing the two tells whether anything has changed. Positions arrive as tiles of the editor's
 * drawing and are converted to cells before they touch a grid or an airway. Edits that can fail
 * build their result first and store it afterwards.
 */
#include "editor/project/tile_map_data_manager.h"

#include <algorithm>

#include "config/files/config_build.h"
#include "config/files/map_layout_read_write_manager.h"
#include "editor/generator/map_generators.h"
#include "editor/project/editor_coords.h"
#include "engine/core/log.h"
#include "framework/utils/files.h"
#include "map/model/cell_block.h"
#include "map/model/tile_code.h"

namespace redoubt {
namespace {

TileGrid BareGround(int rows, int columns) {
    // Both sides are checked before the grid is made: 1 by 100 passes, 0 by 5 and 101 by 5 do not.
    if (std::min(rows, columns) < 1 || std::max(rows, columns) > TileMapDataManager::maxSide) {
        Fail("rows and columns must be from 1 to {}", TileMapDataManager::maxSide);
    }
    return {rows, columns, TileCode::GROUND};
}

bool HasPoint(const GridPath& airway, int index) {
    return 0 <= index && index < std::ssize(airway);
}

}  // namespace

TileMapDataManager::TileMapDataManager(const std::string& projectFolder)
    : folder(std::filesystem::absolute(projectFolder).string()) {}

bool TileMapDataManager::DataExist(const std::string& path) {
    return StaticUtils::CheckFileExist(path, true);
}

MapLayoutConfig TileMapDataManager::Load(const std::string& path) {
    const std::string text = StaticUtils::ReadTextFile(path, true);
    const std::string name = std::filesystem::path(path).filename().string();
    RefuseTextAfterBlankLine(name, text);

    MapLayoutConfig config;
    try {
        MapLayoutReadWriteManager::LoadFromTextFile(text, config);
    } catch (const DataError& error) {
        // The reader is given bare text, so the file's name has to be added here.
        throw DataError(fmt::format("{}: {}", name, error.what()));
    }
    for (int id = 1; const MapLayoutConfigItem& map : config.lItems) {
        // A negative code marks a tile that the text did not supply. Accepting it would let the
        // next save write the gap back as data.
        const bool isCutShort = std::ranges::any_of(map.data, [](int code) { return code < 0; });
        if (isCutShort) throw DataError(fmt::format("{}: map {} has tiles missing", name, id));
        ++id;
    }
    return config;
}

void TileMapDataManager::LoadCurrentData() {
    // Load gives its result only when the whole file has passed, so a throw leaves the present
    // maps in place.
    currentData = Load(currentDataFilePath());
    PasteFromCurrentToSave();
}

void TileMapDataManager::LoadOldData() {
    if (IsOldDataExist()) oldData = Load(oldDataFilePath());
}

void TileMapDataManager::Save() {
    const auto write = [this](std::ostream& file) { MapLayoutReadWriteManager::SaveToTextFile(file, currentData); };
    StaticUtils::WriteTextFile(currentDataFilePath(), write, true);
    // The copy follows the write: if writing throws, the edits still count as unsaved.
    PasteFromCurrentToSave();
}

bool TileMapDataManager::IsDataHaveChanged() const {
    // Unequal numbers of maps count as a change, and so does their order, as after a swap of two
    // different maps.
    return !std::ranges::equal(currentData.lItems, savedData.lItems, [](const auto& now, const auto& saved) {
        return now.theme == saved.theme && now.data == saved.data && now.aircraftPaths == saved.aircraftPaths;
    });
}

int TileMapDataManager::CountTiles(int mapId, int tileId, const MapLayoutConfig& config) {
    // The set may be the reference maps, which can be fewer than those of the project.
    if (mapId > std::ssize(config.lItems)) return 0;
    return static_cast<int>(std::ranges::count(config.GetMap(mapId).data, tileId));
}

void TileMapDataManager::ResetMapData(TileGrid& grid) {
    std::ranges::fill(grid, TileCode::GROUND);
}

// Undoes GetTileCoordFromArrCoord. On a map of 4 columns and 3 rows, tile (0, 0) is cell (2, 1),
// and tile (-2, 1) is cell (0, 0).
Vec2i TileMapDataManager::GetArrCoordFromTileCoord(int mapId, Vec2i tile) const {
    return EditorCellOf(GridOf(mapId), tile);
}

Vec2i TileMapDataManager::GetTileCoordFromArrCoord(int mapId, Vec2i cell) const {
    return EditorTileOf(GridOf(mapId), cell);
}

bool TileMapDataManager::SetTileMapData(int mapId, int tileType, Vec2i tile, bool isAirCraft) {
    TileGrid& grid = currentData.GetMap(mapId).data;
    const Vec2i cell = EditorCellOf(grid, tile);
    if (!grid.Contains(cell.y, cell.x)) return false;
    if (!isAirCraft) grid.At(cell.y, cell.x) = tileType;
    return true;
}

GridPath& TileMapDataManager::GetAircraftPoints(int mapId, int indexPath) {
    GridPaths& airways = GetAircraftPoints(mapId);
    // Asking for index 2 where there is one airway makes two, both empty. A negative index makes
    // none and throws in `at`. References to airways taken before a resize must not be used after
    // it.
    if (indexPath >= std::ssize(airways)) airways.resize(indexPath + 1);
    return airways.at(indexPath);
}

int TileMapDataManager::GetIndexAircraftPoint(int mapId, int indexPath, Vec2i tile) {
    const GridPath& airway = GetAircraftPoints(mapId, indexPath);
    // Where an airway passes the same cell twice, this gives the first of the two points.
    const auto found = std::ranges::find(airway, GetArrCoordFromTileCoord(mapId, tile));
    return found == airway.end() ? -1 : static_cast<int>(found - airway.begin());
}

void TileMapDataManager::AddAircraftPoint(int mapId, int indexPath, int indexPointChanged, Vec2i tile) {
    GridPath& airway = GetAircraftPoints(mapId, indexPath);
    // With points A, B, C, index 1 gives A, new, B, C, while -1 or 3 puts the new point after C.
    // The -1 of GetIndexAircraftPoint therefore means appending.
    const auto place = HasPoint(airway, indexPointChanged) ? airway.begin() + indexPointChanged : airway.end();
    airway.insert(place, GetArrCoordFromTileCoord(mapId, tile));
}

void TileMapDataManager::UpdateAircraftPoint(int mapId, int indexPath, int indexPointUpdated, Vec2i tile) {
    GridPath& airway = GetAircraftPoints(mapId, indexPath);
    if (HasPoint(airway, indexPointUpdated)) airway[indexPointUpdated] = GetArrCoordFromTileCoord(mapId, tile);
}

void TileMapDataManager::RemoveAircraftPoint(int mapId, int indexPath, int indexPoint) {
    GridPath& airway = GetAircraftPoints(mapId, indexPath);
    if (HasPoint(airway, indexPoint)) airway.erase(airway.begin() + indexPoint);
}

void TileMapDataManager::SwapAircraftPoint(int mapId, int indexPath, int indexPoint_1, int indexPoint_2) {
    GridPath& airway = GetAircraftPoints(mapId, indexPath);
    if (HasPoint(airway, indexPoint_1) && HasPoint(airway, indexPoint_2)) {
        std::swap(airway[indexPoint_1], airway[indexPoint_2]);
    }
}

void TileMapDataManager::AddNewMap(int rows, int columns, MapTileTheme theme) {
    currentData.lItems.push_back({.theme = theme, .data = BareGround(rows, columns)});
}

void TileMapDataManager::ChangeMapSize(int mapId, int newRows, int newColumns) {
    TileGrid& grid = currentData.GetMap(mapId).data;
    TileGrid resized = BareGround(newRows, newColumns);
    // Cells keep their row and column from the top left, so shrinking cuts off the right and the
    // bottom, and growing adds ground there. Their tiles do shift, as the editor centres the grid:
    // going from 4 to 6 columns, the first column moves from x -2 to -3.
    for (auto [x, y] : BoundsOf(grid).Cells()) {
        if (resized.Contains(y, x)) resized.At(y, x) = grid.At(y, x);
    }
    grid = std::move(resized);
}

void TileMapDataManager::CloneMap(int mapId, const GridTransform& modifyAction, const AirwayTransform& modifyAircraft) {
    const MapLayoutConfigItem& source = currentData.GetMap(mapId);
    // The new item is complete before push_back can move the list in memory, so `source` is valid
    // while it is read, but not afterwards. Pre-baked paths are not copied.
    currentData.lItems.push_back({.theme = source.theme,
                                  .data = modifyAction(source.data),
                                  .aircraftPaths = modifyAircraft(source.data, source.aircraftPaths)});
}

void TileMapDataManager::SwapMap(int mapId_1, int mapId_2) {
    std::swap(currentData.GetMap(mapId_1), currentData.GetMap(mapId_2));
}

void TileMapDataManager::ChangeTheme(int mapId, MapTileTheme theme, const std::map<int, int>& dicMapping) {
    MapLayoutConfigItem& map = currentData.GetMap(mapId);
    for (int& code : map.data) {
        // Each cell is looked up once, by its old code, so a mapping of 1 to 2 and 2 to 1
        // exchanges them. Codes that the mapping lacks stay.
        if (const auto found = dicMapping.find(code); found != dicMapping.end()) code = found->second;
    }
    map.theme = theme;
}

void TileMapDataManager::GenerateMap(int mapId, const GenerateMapConfig& cfg) {
    MapLayoutConfigItem& map = currentData.GetMap(mapId);
    MapGenerator plain;
    SymmetricMapGenerator mirrored;
    BaseMapGenerator& generator = cfg.symmetric ? static_cast<BaseMapGenerator&>(mirrored) : plain;
    // A replay leaves here and keeps the map's pre-baked paths as they are.
    if (cfg.useLastRandom) return generator.GenerateMap_debug(map.data, map.theme, cfg);

    GridPaths paths = generator.GenerateMap(map.data, map.theme, cfg);
    // Paths from an earlier run are always replaced, if need be with none, since they belong to
    // the grid that has just been overwritten.
    map.preBakedPaths = cfg.pathTilesCount ? std::move(paths) : GridPaths{};
}

}  // namespace redoubt
