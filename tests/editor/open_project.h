/*
 * Gives editor tests a project to edit without any screens, and a way to write a grid as rows of
 * tile codes.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "editor/project/tile_map_data_manager.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "map/model/cell_block.h"
#include "support/temporary_folder.h"

namespace redoubt {

/// An empty project in a folder of its own, without the editor's screens.
class OpenProject : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the project takes its path from
    // the folder, so the folder must come first.
    TemporaryFolder folder;
    Engine engine;
    TileMapDataManager& project = Scenes::Active().AddChild().Add<TileMapDataManager>(folder.Path().string());
};

// Takes at least one row, and rows of equal length, as the first one sets the column count.
inline TileGrid GridFrom(const std::vector<std::vector<int>>& rows) {
    TileGrid grid(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()), 0);
    for (auto [x, y] : BoundsOf(grid).Cells()) grid.At(y, x) = rows[y][x];
    return grid;
}

}  // namespace redoubt
