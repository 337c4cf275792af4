/*
 * Checks the source tables and map layouts, then replaces the packaged configuration with a fresh
 * one. The checks go from the width of rows, through reading each table, to the values of the
 * general settings and the tiles of each map. A fault found by a check is thrown as an error that
 * names the file and, where known, the row and column. Packaging begins only after all of them
 * pass.
 */
#include "config/files/config_build.h"

#include <fmt/format.h>

#include <set>

#include "config/base_config.h"
#include "config/enums/objects.h"
#include "config/files/config_read_write_manager.h"
#include "config/files/map_layout_read_write_manager.h"
#include "config/tables/general_config.h"
#include "engine/core/text_tools.h"
#include "framework/csv/csv.h"

namespace redoubt {

namespace {

/// Puts the file's path before the message of an error of `check`.
void NamingFile(const std::string& path, auto check) {
    // Only a `DataError` gets the path; an exception of another type passes through unchanged.
    try {
        check();
    } catch (const DataError& error) {
        throw DataError(path + ": " + error.what());
    }
}

void CheckTableSource(const std::string& path) {
    const std::string text = StaticUtils::ReadTextFile(path, true);
    RefuseTextAfterBlankLine(path, text);

    CsvReader reader(text);
    NamingFile(path, [&] {
        // The header sets the width for all rows; an empty file counts as a header of no cells.
        const std::size_t width = reader.ReadRecord().value_or(CsvRecord{}).size();
        // The line number is taken before each read, so it belongs to the record about to be read
        // and not to the one after it.
        for (int row = reader.NextLineNumber(); const auto record = reader.ReadRecord();
             row = reader.NextLineNumber()) {
            if (record->size() == width) continue;
            // The column is the first missing or first surplus cell. With a header of 5 cells, a
            // row of 3 is reported at column 4 and a row of 7 at column 6.
            throw DataError(fmt::format("row {}, column {}: the row has {} cells and the header {}", row,
                                        std::min(record->size(), width) + 1, record->size(), width));
        }
    });
}

/// Throws unless the value is of the kind that the game reads under that key. Most are 32-bit whole numbers.
void CheckSetting(const GeneralConfigItem& setting) {
    // Keys are recognised by a part of their text, and the first matching branch below wins. A new
    // setting that is not a whole number needs its key part in the right branch, or it ends up in
    // the last one.
    const auto keyHas = [&](std::initializer_list<std::string_view> parts) {
        return std::ranges::any_of(parts, [&](std::string_view part) { return setting.key.find(part) != part.npos; });
    };
    // Values under these keys are accepted without a check.
    if (keyHas({"unlock_requirement_for_", "_ref_used_"})) return;

    if (keyHas({"_critical_chance"})) {
        // The value is a comma-separated list, and each entry must parse. As in the other
        // branches, the result is dropped because the call is made for its exception.
        for (const std::string& chance : SplitText(setting.val, ',')) StaticUtils::StringToDouble(chance);
    } else if (keyHas({"_gold_from_kill_object_add", "_double_speed_stage_multiplier"})) {
        setting.LongVal();
    } else if (keyHas({"_card_init_0", "_card_popup_0", "_item_in_order_"})) {
        setting.EnumVal<ObjectIndex>();
    } else if (keyHas({"_critical_damage", "resurrect_health_", "adjust_zoom_", "decrease_stage_clear_", "cool_down_",
                       "ad_victory_"})) {
        setting.DoubleVal();
    } else {
        setting.IntVal();
    }
}

/// The general table keeps its values as text, so reading it finds none of their faults.
void CheckSettingsSource(const std::string& path) {
    CsvReader reader(StaticUtils::ReadTextFile(path, true));
    // Consumes the header so that it is not checked as a setting.
    reader.ReadRecord();
    std::set<std::string> keys;
    for (int row = reader.NextLineNumber(); const auto record = reader.ReadRecord(); row = reader.NextLineNumber()) {
        GeneralConfigItem setting;
        setting.key = record->at(0);
        setting.val = record->at(1);
        if (!keys.insert(setting.key).second)
            throw DataError(fmt::format("{}: row {}, column 1: {} is set twice", path, row, setting.key));
        try {
            CheckSetting(setting);
        } catch (const std::logic_error& error) {
            // `std::invalid_argument` and `std::out_of_range` both derive from `std::logic_error`,
            // so malformed and overflowing numbers are reported with their row.
            throw DataError(fmt::format("{}: row {}, column 2: {}", path, row, error.what()));
        }
    }
}

/// The hundreds give the family: 1 is ground, 7 a landing zone, and 4 and 5 are the obstacles.
bool IsTileCode(int code) {
    // Integer division keeps the hundreds: 457 gives 4. Codes from -99 to 99 give 0 and are
    // refused. Families 4 and 5 must also be in the obstacle table, so 403 is refused while any
    // code from 100 to 399 passes.
    const int family = code / 100;
    if (family == 4 || family == 5) return GetObstacleFromTileType(code) != ObjectIndex::none;
    return 1 <= family && family <= 7;
}

/// The line, from 1, of the header of the map with that id.
int HeaderLine(const std::vector<std::string>& lines, int mapId) {
    int headers = 0;
    // The count rises only on lines that start with "map", because `&&` skips the increment on
    // others. The search stops at the header whose count reaches `mapId`; without one, the result
    // is one past the last line.
    const auto header = std::ranges::find_if(
        lines, [&](const std::string& line) { return line.starts_with("map") && ++headers == mapId; });
    return static_cast<int>(header - lines.begin()) + 1;
}

// `maps` must have been read from the file at `path`: the tiles come from `maps`, while the text
// serves to locate them.
void CheckMapSource(const std::string& path, const MapLayoutConfig& maps) {
    const std::string text = StaticUtils::ReadTextFile(path, true);
    RefuseTextAfterBlankLine(path, text);
    const std::vector<std::string> lines = SplitLines(text);
    for (int id = 1; id <= std::ssize(maps.lItems); ++id) {
        const int header = HeaderLine(lines, id);
        if (const MapTileTheme theme = maps.GetTheme(id); std::ranges::count(enumValues<MapTileTheme>, theme) == 0)
            throw DataError(fmt::format("{}: line {}: map {}: {} is no theme", path, header, id, EnumNumber(theme)));

        const TileGrid& grid = maps.GetMap(id).data;
        const auto bad = std::ranges::find_if_not(grid, IsTileCode);
        if (bad == grid.end()) continue;
        const auto position = bad - grid.begin();
        const auto row = position / grid.Columns() + 1;
        const auto column = position % grid.Columns() + 1;
        throw DataError(fmt::format("{}: line {}, column {}: map {}, row {}: {}", path, header + row, column, id, row,
                                    *bad < 0 ? "the tile is missing" : fmt::format("{} is no tile code", *bad)));
    }
}

}  // namespace

void RefuseTextAfterBlankLine(const std::string& path, std::string_view text) {
    const std::vector<std::string> lines = SplitLines(text);
    const auto isBlank = [](const std::string& line) { return line.empty(); };
    const auto blank = std::ranges::find_if(lines, isBlank);
    // Trailing blank lines are allowed. Without any blank line the range is empty, and `all_of` is
    // true for an empty range. For lines "a", "", "b" the error names row 2.
    if (std::all_of(blank, lines.end(), isBlank)) return;
    throw DataError(
        fmt::format("{}: row {}, column 1: a blank line hides everything after it", path, blank - lines.begin() + 1));
}

void PrepareConfigForBuild(bool isWindows, const ConfigBuildFolders& folders) {
    // Widths first: a row that lacks a cell would otherwise be named by whichever neighbour fails to read.
    ConfigReadWriteManager tables;
    for (const auto& table : tables.listConfigs)
        CheckTableSource(folders.tables + "/" + ConfigReadWriteManager::SourceFileName(*table));
    // Besides finding unreadable cells, this fills `tables`, which the device branch below writes
    // out.
    for (const auto& table : tables.listConfigs) {
        NamingFile(folders.tables + "/" + ConfigReadWriteManager::SourceFileName(*table),
                   [&] { ConfigReadWriteManager::ReadConfig_editor(*table, folders.tables); });
    }
    CheckSettingsSource(folders.tables + "/" +
                        ConfigReadWriteManager::SourceFileName(tables.GetConfig<GeneralConfig>()));

    MapLayoutReadWriteManager maps;
    maps.ReadMapLayout_editor(false, folders.maps);
    for (GameModeType mode : enumValues<GameModeType>) {
        CheckMapSource(folders.maps + "/" + MapLayoutReadWriteManager::FileStem(mode) + ".txt",
                       maps.GetMapLayoutConfig(mode));
    }

    // Deleting comes after every check, so a fault in the sources leaves the previous package in
    // place.
    StaticUtils::DeleteFolder(folders.packaged, true);
    // The Windows branch passes on the source folders, while the other writes the tables and maps
    // already read into memory.
    if (isWindows) {
        ConfigReadWriteManager::WriteConfig_standalone(folders.tables, folders.packaged);
        ConfigReadWriteManager::WriteConfig_standalone(folders.maps, folders.packaged);
    } else {
        tables.WriteConfig_device(folders.packaged);
        maps.WriteMapLayout_device(folders.packaged);
    }
}

}  // namespace redoubt
