/*
 * Drives the map editor for tests and scripts, on a copy of the maps. The script commands read
 * cells as pairs of numbers, turn them into screen points through the grid of the map being drawn,
 * and pass those to the driver, so the editor and its camera must be up before they run.
 */
#include "support/game/editor_driving.h"

#include "editor/drawing/tile_map_edit_controller.h"
#include "editor/project/editor_coords.h"
#include "editor/project/tile_map_data_manager.h"
#include "engine/render/camera.h"
#include "support/driver.h"
#include "support/script.h"

namespace redoubt {
namespace {

Vec2 CellArgument(ScriptArguments& arguments) {
    return EditorCellOnScreen({arguments.Integer(), arguments.Integer()});
}

}  // namespace

std::filesystem::path ShippedLayoutFile() {
    return REDOUBT_CONTENT_DIR "/maps/tilemap_layout.txt";
}

std::string ScratchProject(const std::filesystem::path& dataFolder) {
    const std::filesystem::path folder = dataFolder / "project";
    // True only when the folder is newly made, so a later call with the same data folder keeps
    // what the editor has saved there.
    if (std::filesystem::create_directories(folder)) std::filesystem::copy(ShippedLayoutFile(), folder);
    return folder.string();
}

Vec2 EditorCellOnScreen(Vec2i cell) {
    const TileGrid& grid = Project().GridOf(Drawing().DrawnMap());
    return Camera::Main()->WorldToScreen(EditorCenterOf(grid, cell));
}

void EnterText(Driver& driver, std::string_view field, std::string text) {
    driver.Tap(field);
    driver.PressKey("LeftControl+a");
    // Typing nothing would leave the selected text in place, so an empty value deletes it.
    if (text.empty()) {
        driver.PressKey("Backspace");
    } else {
        driver.Type(std::move(text));
    }
    driver.PressKey("Enter");
}

void AddEditorCommands(Script& script, Driver& driver) {
    script.Add("tap-cell COL ROW", [&driver](ScriptArguments& arguments) { driver.TapAt(CellArgument(arguments)); });
    script.Add("drag-cells COL ROW COL ROW", [&driver](ScriptArguments& arguments) {
        // Taken on a line of its own, since C++ does not fix the order in which a call's arguments
        // are evaluated.
        const Vec2 from = CellArgument(arguments);
        driver.Drag(from, CellArgument(arguments), 0.5);
    });
}

}  // namespace redoubt
