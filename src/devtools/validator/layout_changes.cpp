/*
 * Lists how the maps in use differ from their reference copies. DataChange pairs the stages by
 * position and compares theme, tiles and airways in turn; StageChanges carries the report, mode
 * and stage, so the comparing functions supply just the text. Nothing is written for a stage on
 * which both sides agree.
 */
#include "devtools/validator/layout_changes.h"

#include "config/config_manager.h"
#include "devtools/validator/validation_report.h"
#include "engine/core/enum_names.h"
#include "map/model/tile_code.h"

namespace redoubt {
namespace {

/// Writes the lines about one stage.
struct StageChanges {
    void Note(std::string_view kind, const std::string& text) const {
        report.AddLogChangedData(mode, stage,
                                 fmt::format("[{}] gameMode {} stage {} {}", kind, EnumName(mode), stage, text));
    }
    void Changed(const std::string& text) const { Note("DATA CHANGE", text); }
    /// Of something that only one side has.
    void AddedOrRemoved(bool isNew, const std::string& what) const {
        // The text passed in is empty or ends in a space, so that "airway 2 " becomes "airway 2
        // added".
        isNew ? Note("NEW DATA", what + "added") : Note("OLD DATA", what + "removed");
    }

    ValidationReport& report;
    GameModeType mode;
    int stage;
};

void CompareGrid(const TileGrid& now, const TileGrid& old, const StageChanges& changes) {
    // Cells of grids that differ in size have no fixed counterpart, so one line stands for the
    // whole, and the loops below can rely on both having the same range.
    if (now.Rows() != old.Rows() || now.Columns() != old.Columns()) return changes.Changed("size map changed");
    for (int column = 0; column < now.Columns(); ++column) {
        for (int row = 0; row < now.Rows(); ++row) {
            const int oldCode = old.At(row, column), newCode = now.At(row, column);
            if (oldCode == newCode) continue;
            changes.Changed(fmt::format("location ({},{}) - oldData {} - oldName {} - newData {} - newName {}", column,
                                        row, oldCode, TileCode::FamilyName(oldCode), newCode,
                                        TileCode::FamilyName(newCode)));
        }
    }
}

void ComparePoints(std::size_t airway, const GridPath& now, const GridPath& old, const StageChanges& changes) {
    // An inserted point shifts those after it, so airways of different length are reported once
    // instead of point by point.
    if (now.size() != old.size()) return changes.Changed(fmt::format("length airway {} changed", airway));
    for (std::size_t k = 0; k < now.size(); ++k) {
        if (now[k] == old[k]) continue;
        changes.Changed(fmt::format("airway {} changed data at index {} - old value {} - new value {}", airway, k,
                                    CellText(old[k]), CellText(now[k])));
    }
}

void CompareAirway(const GridPaths& now, const GridPaths& old, const StageChanges& changes) {
    // Runs to the end of the longer list: with 3 airways now and 2 before, 0 and 1 are compared
    // and 2 is reported as added.
    for (std::size_t i = 0; i < std::max(now.size(), old.size()); ++i) {
        if (i < now.size() && i < old.size()) {
            ComparePoints(i, now[i], old[i], changes);
        } else {
            changes.AddedOrRemoved(i < now.size(), fmt::format("airway {} ", i));
        }
    }
}

}  // namespace

void DataChange(GameModeType mode, ValidationReport& report) {
    const auto& now = ConfigManager::GetMapLayoutConfig(mode).lItems;
    const auto& old = ConfigManager::GetMapLayoutConfig(mode, true).lItems;
    // Without this, each stage would be reported as new when no copies are loaded.
    if (old.empty()) return;
    for (std::size_t i = 0; i < std::max(now.size(), old.size()); ++i) {
        // Stages count from 1 in the report, airways and points from 0.
        const StageChanges changes{report, mode, static_cast<int>(i) + 1};
        if (i >= now.size() || i >= old.size()) {
            changes.AddedOrRemoved(i < now.size(), "");
            continue;
        }
        if (now[i].theme != old[i].theme) changes.Changed("theme map changed");
        CompareGrid(now[i].data, old[i].data, changes);
        CompareAirway(now[i].aircraftPaths, old[i].aircraftPaths, changes);
    }
}

}  // namespace redoubt
