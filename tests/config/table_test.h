#pragma once

#include <gmock/gmock.h>
#include <string>
#include <vector>

#include "config/config_manager.h"
#include "config/files/config_read_write_manager.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "framework/csv/csv.h"

namespace redoubt {

/// `count` more slots of the same cells, to fill a row.
inline std::string Slots(int count, const std::string& cells) {
    std::string text;
    while (count-- > 0) text += "," + cells;
    return text;
}

/// A manager whose tables are empty until a test fills them.
class TableTest : public testing::Test {
protected:
    TableTest() { Scenes::Active().AddChild().Add<ConfigManager>(); }

    /// From CSV lines without a header.
    template <class Table>
    static Table& Fill(const std::vector<std::string>& lines) {
        const auto width = static_cast<int>(CsvReader(lines.front()).ReadRecord()->size());
        std::string csv = "key" + Slots(width - 1, "column");
        for (const std::string& line : lines) csv += "\n" + line;
        ConfigReadWriteManager::LoadCfgFromStream(ConfigManager::GetConfig<Table>(), csv);
        return ConfigManager::GetConfig<Table>();
    }

    Engine engine;
};

}  // namespace redoubt
