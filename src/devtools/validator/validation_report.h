#pragma once

#include <string>
#include <vector>

#include "config/enums/modes.h"
#include "engine/core/math.h"

namespace redoubt {

/// The lines about one stage, in the order in which they came.
struct LogValidateObj {
    GameModeType gameMode{};
    int stage = 0;
    std::vector<std::string> strs;
};

/// What a check of the content has found, by stage. Each line is rich text, and also goes to the log.
struct ValidationReport {
    void AddLogError(GameModeType gameMode, int stage, const std::string& log);
    void AddLogChangedData(GameModeType gameMode, int stage, const std::string& log);
    /// An error in the stage's map.
    void LogErrorTileMap(GameModeType gameMode, int stage, const std::string& text);

    int ErrorCount() const;

    std::vector<LogValidateObj> errors;
    std::vector<LogValidateObj> changeDatas;
};

/// "(3, 5)": column, then row.
std::string CellText(Vec2i cell);

}  // namespace redoubt
