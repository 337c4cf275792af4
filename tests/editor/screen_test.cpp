/*
 * Drives the map editor through simulated taps, keys and drags, and checks what each one leaves in
 * the open project, on the canvas and in the saved text file. An EditorSession stands for one user
 * at one project folder; Project() and EditorScreen() give the live state, SavedMaps() and File()
 * what reached the disk. Drawing needs an order: open a project, select a map, switch on
 * toggleAllowEdit, choose a tile, then touch cells. Restart() separates what was merely in memory
 * from what was kept, so several cases end with it and then open or read the project again.
 */
#include "config/config_manager.h"
#include "config/files/map_layout_read_write_manager.h"
#include "editor/drawing/map_canvas.h"
#include "editor/editor_session.h"
#include "editor/palette/item_choose_tile_to_draw.h"
#include "editor/project/editor_coords.h"
#include "editor/project/side_files.h"
#include "engine/core/enum_names.h"
#include "engine/render/camera.h"
#include "engine/render/tile_layer.h"
#include "engine/scene/scenes.h"
#include "map/model/tile_code.h"

namespace redoubt {
namespace {

using testing::IsEmpty;

TEST(EditorChooser, ArchivesTheProjectAndBeginsAnEmptyOne) {
    EditorSession editor;
    editor.Expect("found a saved project at\n" + editor.File("tilemap_layout.txt").string() + "\nwhat should I do?");
    editor.Tap("btnCreate");
    editor.UntilScene("editor");

    EXPECT_EQ(Project().MapCount(), 0);
    // One match means the archive is the sole txt file: the old layout was moved away, and the new
    // empty project has not been written yet. The pattern leaves hour and minute open and takes
    // day 3, 4 or 5.
    EXPECT_THAT(
        StaticUtils::GetFilesUnderFolder(editor.File(""), "txt", true),
        testing::ElementsAre(testing::MatchesRegex("tilemap_layout archived at [0-9]+h-[0-9]+m-0s [345]d-1m-2027y")));
}

// The line gives a width but no height, so opening fails with a message that names the file and
// the line.
TEST(EditorChooser, StaysAndSavesNothingWhenTheProjectIsDamaged) {
    EditorSession editor("map 1 width=2\n");
    editor.Tap("btnOpen");
    editor.Expect("tilemap_layout.txt: line 1");
    // The tables wait for a project that opens.
    EXPECT_EQ(ConfigManager::GetMapLayoutConfig(GameModeType::normal).lItems.size(), 0u);
    // Comparing after the restart also catches a write made while the session shuts down.
    editor.Restart();
    EXPECT_EQ(StaticUtils::ReadTextFile(editor.File("tilemap_layout.txt"), true), "map 1 width=2\n");
}

TEST(EditorScreen, AMapMadeFromNothingSurvivesPreviewSaveAndReopening) {
    EditorSession editor("");
    editor.Tap("btnCreate");
    editor.Tap("btnCreateNew");
    editor.Expect("config for map 1");
    // No rows, too many rows and an empty field are all refused. The dialog has to stay open each
    // time, because the next round types into the same field without reopening it.
    for (const char* refused : {"0", "999", ""}) {
        editor.Enter("inputRows", refused);
        editor.Tap("btnOk");
    }
    EXPECT_EQ(Project().MapCount(), 0);
    editor.Enter("inputRows", "11");
    editor.Tap("btnOk");
    EXPECT_FALSE(editor.CanTap("btnPreview"));
    editor.Select(1);
    editor.Tap("btnGenPaths");
    // A freshly made map offers no route yet, so asking for paths must raise the warning instead
    // of showing path buttons.
    editor.Until("objInvalidPath");

    editor.Command(1, "generate");
    editor.PressKey("g");
    // By now the file already equals the project, although btnSave has not been tapped. The
    // aircraft edits below make the two differ again, which is what gives btnSave something to do
    // later.
    EXPECT_EQ(editor.SavedMaps().lItems, Project().currentData.lItems);
    editor.Tap("btnGenPaths");
    editor.Tap("path1");

    editor.Tap("toggleAirCraft");
    editor.Tap("toggleAllowEdit");
    editor.Tap("btnGenPaths");
    editor.Tap("btnAddNewAircraftPath");
    editor.Tap("btnAddPoint");
    editor.TapCell({3, 4});
    editor.Tap("btnAddNewAircraftPath");
    // Held by value so that it can still be compared after the preview, the save and the restart.
    // The tapped point belongs to the first path; the second was added without points and must be
    // kept as an empty path.
    const MapLayoutConfig made = Project().currentData;
    EXPECT_EQ(made.GetMap(1).aircraftPaths, (GridPaths{{{3, 4}}, {}}));

    editor.PressKey("LeftControl+p");
    editor.Expect("Map 1");
    EXPECT_FALSE(editor.IsShown("objInvalidMap"));
    editor.Tap("btnExit");
    editor.Tap("btnSave");
    editor.Expect("saved");
    EXPECT_FALSE(editor.CanTap("btnSave"));
    editor.Restart();
    editor.Open();
    EXPECT_EQ(Project().currentData.lItems, made.lItems);
}

// Cells are written {column, row}, while the grid's At takes the row first. The button tile400
// stands for a code of the map's theme, here 450, so the counts ask for 450 and not 400.
TEST(EditorScreen, ToolsWriteOnlyWhileUnlockedAndOnlyOnTheMap) {
    EditorSession editor;
    editor.Open(2);
    EXPECT_EQ(InterProcessCommunicationModel::Load().selectMap, 2);
    editor.Tap("tile400");
    editor.TapCell({0, 3});
    EXPECT_FALSE(Project().IsDataHaveChanged());

    editor.Tap("toggleAllowEdit");
    // A drag that begins on the palette and ends on a map cell must not draw, even with editing
    // switched on.
    editor.Drag(editor.CenterOf("tile500"), EditorCellOnScreen({0, 3}));
    EXPECT_FALSE(Project().IsDataHaveChanged());
    editor.DragCells({0, 3}, {2, 3});
    // The count covers the whole map, not just the three cells of the stroke.
    EXPECT_EQ(Project().CountTilesInCurrentData(2, 450), 4);

    editor.Tap("toggleFill");
    editor.Tap("tile200");
    // The second tap on the tile already chosen brings up its subTile buttons; the first one
    // merely selects it.
    editor.Tap("tile200");
    editor.Tap("subTile213");
    // The corners are given from right to left, so the fill must cope with a start column greater
    // than its end column.
    editor.DragCells({6, 2}, {4, 3});
    EXPECT_EQ(Project().CountTilesInCurrentData(2, 213), 4);
    const MapCanvas& canvas = *Scenes::Active().GetInChildren<MapCanvas>();
    EXPECT_EQ(canvas.tilemapMarks->GetTile({2, -2})->sprite.Key(), "editor/mark/213");

    // btnSave is never tapped here, so the filled tiles have to reach the file without it.
    editor.Restart();
    EXPECT_EQ(editor.SavedMaps().GetMap(2).data.At(3, 5), 213);
}

TEST(EditorScreen, ThePaletteFollowsTheThemeAndComesBackFromThePreviewWithTheCamera) {
    EditorSession editor;
    editor.Open(2);
    editor.Tap("tile400");
    editor.Select(1);
    // The choice made on map 2 is carried over to map 1 as the same button's code in that theme,
    // 410.
    EXPECT_EQ(EditorScreen().selectTile(), 410);
    editor.Tap("tile400");
    editor.Tap("subTile415");
    editor.Tap("toggleFill");
    editor.Tap("toggleAllowEdit");
    editor.MovePointer(EditorCellOnScreen({4, 2}));
    // Lets the view settle before it is measured; otherwise the zoom could not be told from the
    // initial fitting.
    editor.Step(2);
    const Rect fitted = Camera::Main()->ViewRect();
    editor.Wheel(2);
    const Rect zoomed = Camera::Main()->ViewRect();
    EXPECT_NE(zoomed, fitted);

    editor.Tap("btnPreview");
    editor.Tap("btnNext");
    editor.Tap("btnExit");
    editor.Wait(0.2);
    // btnNext moved the preview on to another map, yet the editor returns to the one it left. Map,
    // tile and camera come back, while the fill tool and the edit switch fall back to pencil and
    // locked.
    EXPECT_EQ(EditorScreen().selectMap(), 1);
    EXPECT_EQ(EditorScreen().selectTile(), 415);
    EXPECT_EQ(editor.Get("tile400").Require<ItemChooseTileToDraw>().selectSubTileRx.Get(), 415);
    EXPECT_EQ(EditorScreen().drawMode(), DrawTileMapMode::Pencil);
    EXPECT_FALSE(EditorScreen().isAllowEdit());
    EXPECT_EQ(Camera::Main()->ViewRect(), zoomed);
}

TEST(EditorScreen, DrawsEveryCellOfEveryShippedMapAndScrollsToTheLast) {
    EditorSession editor(StaticUtils::ReadTextFile(ShippedLayoutFile(), true));
    editor.Open(0);
    // A new map joins the end of the list, which stays where it was.
    editor.Tap("btnCreateNew");
    editor.Enter("inputRows", "11");
    editor.Tap("btnOk");
    EXPECT_TRUE(EditorScreen().IsInListView(editor.Get("map1")));
    // Counted after the new map was added, so the number typed below leads to the end of the list.
    const int campaignMaps = Project().MapCount();
    editor.Enter("inputGotoMap", std::to_string(campaignMaps));
    EXPECT_TRUE(EditorScreen().IsInListView(editor.Get(fmt::format("map{}", campaignMaps))));

    // Reads the layouts of every game mode, not just those in the open project, and hands them to
    // the canvas directly.
    MapLayoutReadWriteManager packaged;
    packaged.ReadMapLayout_device();
    MapCanvas& canvas = *Scenes::Active().GetInChildren<MapCanvas>();
    for (GameModeType mode : enumValues<GameModeType>) {
        for (const MapLayoutConfigItem& map : packaged.GetMapLayoutConfig(mode).lItems) {
            canvas.Show(map);
            EXPECT_EQ(canvas.tilemapGround->TileCount(), std::size_t(map.data.Rows() * map.data.Columns()));
            // Every code but ground has its tile in the map's theme.
            EXPECT_EQ(canvas.tilemap->TileCount(),
                      std::size_t(std::ranges::count_if(map.data, [](int code) { return code != TileCode::GROUND; })));
        }
    }
    EXPECT_THAT(editor.OverflowingTexts(), IsEmpty());
}

TEST(EditorScreen, ShowsNothingForCodesThatTheThemeLacksAndStillDrawsThem) {
    // 506 and 515 are big obstacles of other themes; 999 is no code at all.
    EditorSession editor("map 1 width=3 height=2 theme=space_station\n506, 506, 100\n999, 100, 100\n");
    editor.Open();
    const MapCanvas& canvas = *Scenes::Active().GetInChildren<MapCanvas>();
    // Looks at all three layers, since a cell with an unknown code must lack even its ground. The
    // cell is converted to tile coordinates on each call because the canvas does not use the
    // grid's own.
    const auto drawnNothingAt = [&](Vec2i cell) {
        const Vec2i tile = EditorTileOf(Project().GridOf(1), cell);
        return !canvas.tilemapGround->GetTile(tile) && !canvas.tilemap->GetTile(tile) &&
               !canvas.tilemapMarks->GetTile(tile);
    };
    for (Vec2i cell : {Vec2i{0, 0}, {1, 0}, {0, 1}}) EXPECT_TRUE(drawnNothingAt(cell));
    EXPECT_EQ(canvas.tilemap->TileCount(), 0u);
    EXPECT_EQ(canvas.tilemapMarks->TileCount(), 0u);
    editor.Expect("switch on \"edit\" to draw; the right button pans, the wheel zooms");

    ItemChooseTileToDraw& bigObstacles = editor.Get("tile500").Require<ItemChooseTileToDraw>();
    bigObstacles.selectSubTileRx.Set(515);
    // A sub tile that the theme lacks turns the whole button off, so code 515 can no longer be
    // chosen by tapping.
    EXPECT_FALSE(bigObstacles.interactable());
    EXPECT_FALSE(editor.CanTap("tile500"));

    editor.Tap("toggleAllowEdit");
    // Sets the selection directly, past the disabled button. The code must land in the data even
    // though no layer can show it.
    EditorScreen().selectTileRx.Set(515);
    editor.TapCell({2, 1});
    EXPECT_EQ(Project().GridOf(1).At(1, 2), 515);
    EXPECT_TRUE(drawnNothingAt({2, 1}));
    EXPECT_EQ(canvas.tilemap->TileCount(), 0u);
}

// After 1500 random inputs the project may hold anything, as long as it can still be opened. The
// extra layout file puts a second project text within the monkey's reach.
TEST(EditorScreen, OutlastsAMonkeyAndLeavesAProjectThatOpens) {
    EditorSession editor;
    editor.Write("tilemap_layout_old.txt", smallProject);
    editor.Open();
    editor.Monkey(1500);
    editor.Restart();
    editor.Open();
}

}  // namespace
}  // namespace redoubt
