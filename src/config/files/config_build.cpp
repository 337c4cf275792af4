#include "config/files/config_build.h"

#include <fmt/format.h>

#include "config/base_config.h"
#include "config/enums/objects.h"
#include "config/files/config_read_write_manager.h"
#include "config/files/map_layout_read_write_manager.h"
#include "engine/core/text_tools.h"
#include "framework/csv/csv.h"

namespace redoubt {

namespace {

void CheckTableSource(const std::string& path) {
    const std::string text = StaticUtils::ReadTextFile(path, true);
    RefuseTextAfterBlankLine(path, text);

    CsvReader reader(text);
    const std::size_t width = reader.ReadRecord().value_or(CsvRecord{}).size();
    for (int row = reader.NextLineNumber(); const auto record = reader.ReadRecord(); row = reader.NextLineNumber()) {
        if (record->size() == width) continue;
        throw DataError(fmt::format("{}: row {}, column {}: the row has {} cells and the header {}", path, row,
                                    std::min(record->size(), width) + 1, record->size(), width));
    }
}

/// The hundreds give the family: 1 is ground, 7 a landing zone, and 4 and 5 are the obstacles.
bool IsTileCode(int code) {
    const int family = code / 100;
    if (family == 4 || family == 5) return GetObstacleFromTileType(code) != ObjectIndex::none;
    return 1 <= family && family <= 7;
}

void CheckMapSource(const std::string& path, const MapLayoutConfig& maps) {
    RefuseTextAfterBlankLine(path, StaticUtils::ReadTextFile(path, true));
    for (int id = 1; id <= std::ssize(maps.lItems); ++id) {
        const TileGrid& grid = maps.GetMap(id).data;
        const auto bad = std::ranges::find_if_not(grid, IsTileCode);
        if (bad == grid.end()) continue;
        const auto position = bad - grid.begin();
        throw DataError(fmt::format("{}: map {}, row {}, column {}: {}", path, id, position / grid.Columns() + 1,
                                    position % grid.Columns() + 1,
                                    *bad < 0 ? "the tile is missing" : fmt::format("{} is no tile code", *bad)));
    }
}

}  // namespace

void RefuseTextAfterBlankLine(const std::string& path, std::string_view text) {
    const std::vector<std::string> lines = SplitLines(text);
    const auto isBlank = [](const std::string& line) { return line.empty(); };
    const auto blank = std::ranges::find_if(lines, isBlank);
    if (std::all_of(blank, lines.end(), isBlank)) return;
    throw DataError(
        fmt::format("{}: row {}, column 1: a blank line hides everything after it", path, blank - lines.begin() + 1));
}

void PrepareConfigForBuild(bool isWindows, const ConfigBuildFolders& folders) {
    ConfigReadWriteManager tables;
    tables.ReadConfig_editor(folders.tables);
    for (const auto& table : tables.listConfigs)
        CheckTableSource(folders.tables + "/" + ConfigReadWriteManager::SourceFileName(*table));

    MapLayoutReadWriteManager maps;
    maps.ReadMapLayout_editor(false, folders.maps);
    for (GameModeType mode : enumValues<GameModeType>) {
        CheckMapSource(folders.maps + "/" + MapLayoutReadWriteManager::FileStem(mode) + ".txt",
                       maps.GetMapLayoutConfig(mode));
    }

    StaticUtils::DeleteFolder(folders.packaged, true);
    if (isWindows) {
        ConfigReadWriteManager::WriteConfig_standalone(folders.tables, folders.packaged);
        ConfigReadWriteManager::WriteConfig_standalone(folders.maps, folders.packaged);
    } else {
        tables.WriteConfig_device(folders.packaged);
        maps.WriteMapLayout_device(folders.packaged);
    }
}

}  // namespace redoubt
