#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/project/tile_map_data_manager.h"
#include "editor/screen/ui_tile_map_editor.h"
#include "framework/utils/files.h"
#include "support/game/editor_driving.h"
#include "support/game/game_driver.h"

namespace redoubt {

/// Two small maps. The first, of 5 rows, has a forking road, a landing zone on a spur, and an airway.
inline const std::string smallProject = R"(map 1 width=9 height=5 theme=settlement
100, 100, 100, 100, 200, 100, 100, 410, 410
300, 300, 300, 100, 200, 100, 100, 515, 515
300, 300, 301, 200, 200, 100, 100, 515, 515
300, 300, 300, 100, 206, 200, 702, 700, 412
100, 100, 100, 100, 200, 100, 700, 700, 100
airPath_0: 8, 0; 5, 4; 1, 4
map 2 width=6 height=4 theme=volcano
300, 300, 300, 100, 100, 450
300, 300, 301, 200, 200, 200
300, 300, 300, 100, 100, 100
100, 100, 100, 100, 100, 100
)";

/// The editor, driven by the pointer, on a project in a temporary folder. It begins at the project chooser.
class EditorSession : private TemporaryFolder, public GameDriver {
public:
    explicit EditorSession(const std::string& layout = smallProject, bool livePreview = false)
        : GameDriver({}, {.editor = true, .projectFolder = Prepare(Path(), layout), .livePreview = livePreview}) {}

    std::filesystem::path File(const std::string& name) const { return Path() / name; }
    void Write(const std::string& name, const std::string& text) { StaticUtils::WriteTextFile(File(name), text, true); }
    MapLayoutConfig SavedMaps() const { return TileMapDataManager::Load(File("tilemap_layout.txt")); }

    /// Opens the project and selects a map, unless the id is 0.
    void Open(int mapId = 1) {
        Tap("btnOpen");
        UntilScene("editor");
        Step(3);
        if (mapId > 0) Select(mapId);
    }
    void Select(int mapId) { Tap(fmt::format("map{}/btnSelect", mapId)); }
    void Command(int mapId, std::string_view page) {
        Tap(fmt::format("map{}/btnMore", mapId));
        Tap(page);
    }
    void Enter(std::string_view field, std::string text) { EnterText(*this, field, std::move(text)); }
    void TapCell(Vec2i cell) { TapAt(EditorCellOnScreen(cell)); }
    void DragCells(Vec2i from, Vec2i to) { Drag(EditorCellOnScreen(from), EditorCellOnScreen(to), 0.5); }

private:
    static std::string Prepare(const std::filesystem::path& folder, const std::string& layout) {
        if (!layout.empty()) StaticUtils::WriteTextFile(folder / "tilemap_layout.txt", layout, true);
        return folder;
    }
};

}  // namespace redoubt
