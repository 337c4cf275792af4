/*
 * Collects the findings in two lists, errors and changes, each grouped by mode and stage. Every
 * added line is written to the log first and then appended to its group, which is created on first
 * use.
 */
#include "devtools/validator/validation_report.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace redoubt {
namespace {

// Groups stay in the order in which their stages were first reported. The returned reference lasts
// only until the next group is added, since the vector may then move its elements, so callers use
// it at once.
LogValidateObj& GroupOf(std::vector<LogValidateObj>& groups, GameModeType gameMode, int stage) {
    for (LogValidateObj& group : groups) {
        if (group.gameMode == gameMode && group.stage == stage) return group;
    }
    return groups.emplace_back(LogValidateObj{gameMode, stage, {}});
}

}  // namespace

void ValidationReport::AddLogError(GameModeType gameMode, int stage, const std::string& log) {
    Log::Write(Log::Level::Error, log);
    GroupOf(errors, gameMode, stage).strs.push_back(log);
}

void ValidationReport::AddLogChangedData(GameModeType gameMode, int stage, const std::string& log) {
    Log::Write(Log::Level::Info, log);
    GroupOf(changeDatas, gameMode, stage).strs.push_back(log);
}

// Goes through `AddLogError`, so a map error also raises `ErrorCount`.
void ValidationReport::LogErrorTileMap(GameModeType gameMode, int stage, const std::string& text) {
    AddLogError(gameMode, stage,
                fmt::format("[<color=#C575FF>VALIDATE MAP</color>] error at stage {} mode {} - error {}", stage,
                            EnumName(gameMode), text));
}

// Counts lines, not groups: one stage with 3 lines and another with 1 give 4.
int ValidationReport::ErrorCount() const {
    std::size_t count = 0;
    for (const LogValidateObj& group : errors) count += group.strs.size();
    return static_cast<int>(count);
}

std::string CellText(Vec2i cell) {
    return fmt::format("({}, {})", cell.x, cell.y);
}

}  // namespace redoubt
