/*
 * Tests the project's data without any screen: loading and saving its files, edits to its maps,
 * and the clone, matrix and palette helpers. File tests compare exact text, so a change of spacing
 * or member order fails them. Edits go through TileMapDataManager, which takes map ids from 1,
 * sizes as rows before columns, and tile positions counted from the middle of the map, while
 * airways are kept as {x, y} cells from the top left.
 */
#include "editor/open_project.h"
#include "editor/palette/tile_map_editor_sprite_config.h"
#include "editor/project/map_clones.h"
#include "editor/project/matrix.h"
#include "editor/project/side_files.h"
#include "framework/utils/files.h"
#include "map/model/tile_code.h"
#include "support/game/editor_driving.h"

namespace redoubt {
namespace {

using ProjectFiles = OpenProject;
using ProjectEdits = OpenProject;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string TextOf(const std::string& path) {
    return StaticUtils::ReadTextFile(path, true);
}

TEST_F(ProjectFiles, SavingTheShippedMapsChangesNoByteEvenAfterTwoLoads) {
    std::filesystem::copy(ShippedLayoutFile(), folder.Path());
    project.LoadCurrentData();
    // The second load must replace the maps of the first; if it added to them, the saved file
    // would differ.
    project.LoadCurrentData();
    EXPECT_FALSE(project.IsDataHaveChanged());
    project.Save();
    EXPECT_EQ(TextOf(project.currentDataFilePath()), TextOf(ShippedLayoutFile()));
}

TEST_F(ProjectFiles, AnAirwayWithoutPointsComesBack) {
    project.AddNewMap(4, 4, MapTileTheme::volcano);
    // Writing to airway 1 while there is none creates an empty airway 0 before it. On a 4x4 map
    // the middle tile {0, 0} is the cell {2, 1}, which is what the check below reads back.
    project.AddAircraftPoint(1, 1, 0, {0, 0});
    project.Save();
    project.LoadCurrentData();
    EXPECT_EQ(project.GetAircraftPoints(1), (GridPaths{{}, {{2, 1}}}));
}

TEST_F(ProjectFiles, AFileThatWouldLoseMapsIsRefusedAndTheOpenOnesStay) {
    const std::string map = "map 1 width=2 height=2 theme=volcano\n100, 100\n";
    const std::pair<std::string, const char*> cases[] = {
        {map, "map 1 has tiles missing"},
        {map + "100, 100\n\n" + map + "100, 100\n", "a blank line hides"},
        {map + "100, x\n", "tilemap_layout.txt: line 3"},
    };
    // This 5x6 map is in memory only, so finding its size after each refused load shows that
    // nothing was replaced.
    project.AddNewMap(5, 6, MapTileTheme::settlement);
    for (const auto& [text, message] : cases) {
        StaticUtils::WriteTextFile(project.currentDataFilePath(), text, true);
        EXPECT_THAT([&] { project.LoadCurrentData(); }, ThrowsMessage<std::exception>(HasSubstr(message)));
        EXPECT_EQ(project.GetMapSize(1), (Vec2i{6, 5}));
    }
}

TEST_F(ProjectFiles, SideFilesAreCompactJson) {
    InterProcessCommunicationModel::Save({7});
    LastRandomModel::Save({{1, 2}, {0, -1}, {{{3, 4}}}});
    EXPECT_EQ(TextOf(folder.Path() / "InterProcessCommunicationModel.json"), R"({"selectMap":7})");
    EXPECT_EQ(TextOf(folder.Path() / "LastRandomModel.json"),
              R"({"townhallCenter":{"x":1,"y":2},"townhallDirection":{"x":0,"y":-1},"paths":[[{"x":3,"y":4}]]})");
}

TEST_F(ProjectEdits, EveryEditButPreBakedPathsCountsAsAChangeUntilItIsSaved) {
    // The order counts: the first two edits make the maps that the swap needs, of different sizes
    // so that it changes something, and the last one moves the point added just before it.
    const std::function<void()> edits[] = {
        [&] { project.AddNewMap(3, 3, MapTileTheme::volcano); },
        [&] { project.AddNewMap(5, 4, MapTileTheme::volcano); },
        [&] { project.SwapMap(1, 2); },
        [&] { project.SetTileMapData(1, 200, {0, 0}, false); },
        [&] { project.ChangeMapSize(1, 4, 5); },
        [&] { project.ChangeTheme(1, MapTileTheme::settlement, {}); },
        [&] { project.AddAircraftPoint(1, 0, 0, {0, 0}); },
        [&] { project.UpdateAircraftPoint(1, 0, 0, {1, 0}); },
    };
    for (const auto& edit : edits) {
        edit();
        EXPECT_TRUE(project.IsDataHaveChanged());
        project.Save();
        EXPECT_FALSE(project.IsDataHaveChanged());
    }
    project.currentData.GetPreBakedPaths(1) = {{{1, 1}}};
    EXPECT_FALSE(project.IsDataHaveChanged());
}

TEST_F(ProjectEdits, TilesCountFromTheMiddleWithOddRowsOneHigherThanInBattle) {
    project.AddNewMap(5, 4, MapTileTheme::volcano);
    // For 4 columns and 5 rows, x starts at -2 and y at 2 and falls with each row. So {1, -2} is
    // the cell {3, 4}, and {2, -2} is a column too far.
    EXPECT_EQ(project.GetTileCoordFromArrCoord(1, {0, 0}), (Vec2i{-2, 2}));
    EXPECT_TRUE(project.SetTileMapData(1, 200, {1, -2}, false));
    // With the last argument true the call just tells whether the tile could be set: it succeeds,
    // yet the cell still reads 200 below.
    EXPECT_TRUE(project.SetTileMapData(1, 300, {1, -2}, true));
    EXPECT_FALSE(project.SetTileMapData(1, 300, {2, -2}, false));
    EXPECT_EQ(project.GetTileMapData(1, 3, 4), 200);
}

TEST_F(ProjectEdits, ResizingKeepsTheTopLeftAndTheAirwaysAndRefusesAbsurdSizes) {
    project.currentData.lItems = {{.data = GridFrom({{200, 201, 202}, {203, 204, 205}}), .aircraftPaths = {{{2, 1}}}}};
    project.ChangeMapSize(1, 3, 2);
    for (int side : {0, -1, 101}) {
        EXPECT_THROW(project.ChangeMapSize(1, side, 5), std::runtime_error);
        EXPECT_THROW(project.AddNewMap(5, side, {}), std::runtime_error);
    }
    EXPECT_EQ(project.MapCount(), 1);
    EXPECT_EQ(project.GridOf(1), GridFrom({{200, 201}, {203, 204}, {100, 100}}));
    // The point stays at x 2 although the map now has only columns 0 and 1: resizing cuts tiles,
    // not airways.
    EXPECT_EQ(project.GetAircraftPoints(1), (GridPaths{{{2, 1}}}));
}

TEST(Clones, TurnTheGridItsOneWayCodesAndItsAirways) {
    using enum CloneTransform;
    struct Case {
        CloneTransform transform;
        TileGrid grid;
        Vec2i point;
    };
    // Codes 209 and 701 stay the same under each transform, while those from 201 to 208 change
    // with the direction they are turned or flipped. Turning right, for instance, moves 201 to the
    // top right corner as 204, and the airway point {2, 0} to {1, 2}.
    const TileGrid source = GridFrom({{201, 203, 209}, {206, 208, 701}});
    const Case cases[] = {
        {KeepOriginal, source, {2, 0}},
        {RotateRight, GridFrom({{207, 204}, {206, 201}, {701, 209}}), {1, 2}},
        {RotateLeft, GridFrom({{209, 701}, {202, 205}, {203, 208}}), {0, 0}},
        {Rotate180, GridFrom({{701, 207, 205}, {209, 204, 202}}), {0, 1}},
        {FlipVertical, GridFrom({{205, 208, 701}, {202, 203, 209}}), {2, 1}},
        {FlipHorizontal, GridFrom({{209, 204, 201}, {701, 207, 206}}), {0, 0}},
    };
    for (const auto& [transform, grid, point] : cases) {
        SCOPED_TRACE(static_cast<int>(transform));
        EXPECT_EQ(TransformGrid(source, transform), grid);
        EXPECT_EQ(TransformAirways(source, {{{2, 0}}}, transform), (GridPaths{{point}}));
    }
}

TEST(Matrix, PrintsAndCopiesIntoALargerArray) {
    const Matrix<int> column = Matrix<int>({{1, 2, 3}}).RotateLeft();
    // A number is followed by a space even at the end of its row, and a row by a line break.
    EXPECT_EQ(column.ToString(), "3 \n2 \n1 \n");
    Matrix<int>::Array target(3, {0, 0});
    column.CopyToArray(target);
    // The column fills the first place of each row, and the second keeps its 0.
    EXPECT_EQ(target, (Matrix<int>::Array{{3, 0}, {2, 0}, {1, 0}}));
}

TEST_F(ProjectFiles, EachThemeListsItsObstaclesAndSceneryInPaletteOrder) {
    const TileMapEditorSpriteConfig& sprites = project.tileCfg;
    // Palette order is not numeric order: 412 comes before 411.
    EXPECT_EQ(sprites.GetCodes(MapTileTheme::settlement, TileCode::SMALL_OBSTACLE),
              (std::vector<int>{410, 412, 411, 415, 416}));
    EXPECT_EQ(sprites.GetCodes(MapTileTheme::oil_mining, TileCode::BIG_OBSTACLE),
              (std::vector<int>{560, 561, 562, 563}));
    EXPECT_EQ(sprites.GetCodes(MapTileTheme::volcano, TileCode::DECORATOR), (std::vector<int>{650, 651}));
    EXPECT_TRUE(sprites.GetCodes(MapTileTheme::volcano, TileCode::PATH).empty());
}

}  // namespace
}  // namespace redoubt
