/*
 * Works the editor's popups as a user would, by tapping, dragging and typing, and then compares
 * the texts on screen, the project in memory and the files on disk. The first group covers the
 * commands of a map's panel, the next the check of its road routes, and the last the editing of
 * airways. The helpers don't open the panel or page they work on, so a test has to do that first.
 * Most tests use the two small maps of EditorSession, and the expected numbers follow from their
 * cells.
 */
#include "config/config_manager.h"
#include "config/tables/static_object_config.h"
#include "editor/drawing/map_canvas.h"
#include "editor/drawing/tile_map_edit_controller.h"
#include "editor/editor_session.h"
#include "editor/paths/popup_gen_paths.h"
#include "editor/screen/docked_popup.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_layer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/input_field.h"
#include "framework/components/ui_mesh.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

int Reward(int tileCode) {
    return ConfigManager::GetConfig<StaticObjectConfig>().GetObj(GetObstacleFromTileType(tileCode))->reward_in_combat;
}

std::string Times(int amount) {
    return fmt::format("x{}", amount);
}

void ChangeRows(EditorSession& editor, std::string rows) {
    editor.Tap("size");
    editor.Enter("inputMapRows", std::move(rows));
    editor.Tap("btnChangeMapSz");
}

/// On the open swap page.
void SwapWith(EditorSession& editor, std::string mapId) {
    editor.Enter("inputMapId", std::move(mapId));
    editor.Tap("btnSwapMap");
}

/// On the open generate page: lays one path of each length, unchecked.
void GenerateFixedPaths(EditorSession& editor, std::initializer_list<std::string_view> lengths) {
    // A tap flips the toggle, so it has to be off before the call. The length fields count from 0:
    // "5" and "500" go into lPathLength0 and lPathLength1.
    editor.Tap("toggleFixPathTiles");
    editor.Enter("inputEntryCount", std::to_string(lengths.size()));
    int entry = 0;
    for (std::string_view length : lengths) editor.Enter(fmt::format("lPathLength{}", entry++), std::string(length));
    editor.Tap("btnGenMap");
}

TEST(MapCommands, CloneResizeAndSwapKeepTheListTrue) {
    EditorSession editor;
    editor.Open(0);
    editor.Command(1, "clone");
    editor.Tap("btnCloneRotateRight");
    EXPECT_EQ(editor.TextOf("map3"), "map 3\nsettlement\nrows: 9\ncolumns: 5");
    // Turning right takes {x, y} to {rows - 1 - y, x}. With the 5 rows of map 1, {8, 0} becomes
    // {4, 8} and {5, 4} becomes {0, 5}.
    EXPECT_EQ(Project().GetAircraftPoints(3), (GridPaths{{{4, 8}, {0, 5}, {0, 1}}}));

    // The open panel still belongs to map 1, so this resizes the original and not the copy. Its 7
    // rows turn up as map 2 after the swap.
    ChangeRows(editor, "7");
    editor.Tap("swap");
    SwapWith(editor, "4");
    editor.Expect("there is no map 4");
    SwapWith(editor, "2");
    EXPECT_EQ(editor.TextOf("map1"), "map 1\nvolcano\nrows: 4\ncolumns: 6");
    EXPECT_EQ(editor.TextOf("map2"), "map 2\nsettlement\nrows: 7\ncolumns: 9");
    EXPECT_EQ(Project().GetMapSize(2), (Vec2i{9, 7}));
    editor.Tap("swap");
    EXPECT_FALSE(editor.IsShown("btnSwapMap"));
}

TEST(MapCommands, AnotherThemeReplacesEachCodeAndIsDrawnWhateverIsSelected) {
    EditorSession editor;
    editor.Open(2);
    editor.Tap("tile400");
    editor.Command(1, "theme");
    editor.Tap("dropdownTheme");
    editor.TapText("oil_mining");
    editor.Tap("replace412/btnChooseNew");
    // Two of that theme's four big obstacles have this one's size, so three clicks end on the second.
    for (int click = 0; click < 3; ++click) editor.Tap("replace515/btnChooseNew");
    EXPECT_THAT(editor.OverflowingTexts(), IsEmpty());
    editor.Tap("btnChangeTheme");

    // Both cells of 410 take the code proposed without a click, the single 412 had one click, and
    // the four cells that make up the one 515 obstacle change together.
    EXPECT_EQ(Project().CountTilesInCurrentData(1, 460), 2);
    EXPECT_EQ(Project().CountTilesInCurrentData(1, 461), 1);
    EXPECT_EQ(Project().CountTilesInCurrentData(1, 562), 4);
    EXPECT_THAT(editor.TextOf("map1"), StartsWith("map 1\noil_mining"));
    // The tile picked before the change, 400, has given way to plain ground.
    EXPECT_EQ(EditorScreen().selectTile(), 100);
    EXPECT_FALSE(editor.IsShown("PopupMapInfoMoreOptions"));
    const TileLayer& ground = *Scenes::Active().GetInChildren<MapCanvas>()->tilemapGround;
    EXPECT_EQ(ground.GetTile({0, 0})->sprite.Key(), "tile/oil_mining/ground_1");
    editor.Select(2);
    EXPECT_EQ(Drawing().DrawnMap(), 2);
}

TEST(MapCommands, GenerateTakesALengthForEachEntryAndSavesOnlyWhatSucceeds) {
    EditorSession editor;
    editor.Open();
    editor.Command(1, "generate");
    editor.Enter("inputEntryCount", "99");
    editor.Tap("btnGenMap");
    editor.Expect("found no layout");
    // The failed run must leave both the project in memory and the bytes on disk as they were.
    EXPECT_FALSE(Project().IsDataHaveChanged());
    EXPECT_EQ(StaticUtils::ReadTextFile(editor.File("tilemap_layout.txt"), true), smallProject);

    // A length longer than the map has room for is laid as far as it goes.
    GenerateFixedPaths(editor, {"5", "500"});
    editor.Expect("path 2 tiles");
    // Read back from disk although nothing here taps a save: a run that succeeds writes the file
    // itself.
    EXPECT_EQ(editor.SavedMaps().GetMap(1).preBakedPaths.size(), 2u);
    editor.Tap("btnClose");
    EXPECT_EQ(Scenes::Active().Find("visual-random-path"), nullptr);
}

TEST(MapCommands, GeneratedPathsStayDrawnUntilThePopupCloses) {
    EditorSession editor;
    editor.Open();
    editor.Command(1, "generate");
    GenerateFixedPaths(editor, {"5"});
    ASSERT_NE(Scenes::Active().Find("visual-random-path"), nullptr);

    ChangeRows(editor, "7");
    editor.Tap("swap");
    SwapWith(editor, "2");
    editor.Tap("clone");
    editor.Tap("btnCloneKeepOriginal");
    EXPECT_TRUE(editor.IsShown("map3"));
    EXPECT_FALSE(editor.ShowsText("the copy is map 3"));
    // Resizing, swapping and cloning from the same panel leave the lines in place; closing it is
    // what removes them.
    EXPECT_NE(Scenes::Active().Find("visual-random-path"), nullptr);
    editor.Tap("btnClose");
    EXPECT_EQ(Scenes::Active().Find("visual-random-path"), nullptr);
}

TEST(MapCommands, CountAndCompareCountObstaclesRatherThanCells) {
    EditorSession editor;
    editor.Open();
    editor.Command(1, "count");
    // The 515 obstacle covers four cells but pays once, while the two cells of 410 and the one of
    // 412 pay for themselves.
    const int gold = 2 * Reward(410) + Reward(412) + Reward(515);
    EXPECT_EQ(editor.TextOf("count515"), "x1");
    EXPECT_EQ(editor.TextOf("txtGolds"), Times(gold));
    editor.Tap("map1/btnCompare");
    editor.Expect("cannot found: " + editor.File("tilemap_layout_old.txt").string());

    // Eight cells of 515 count as two obstacles, four cells to each, though a single row could not
    // hold their square shape. The old file has no map 2, which later compares as x0 rather than
    // as an error.
    editor.Write("tilemap_layout_old.txt",
                 "map 1 width=8 height=1 theme=volcano\n515, 515, 515, 515, 515, 515, 515, 515\n");
    editor.Restart();
    editor.Open();
    editor.Tap("map1/btnCompare");
    EXPECT_EQ(editor.TextOf("compare515/txtAmountCurrent"), "x1");
    EXPECT_EQ(editor.TextOf("compare515/txtAmountOld"), "x2");
    EXPECT_EQ(editor.TextOf("txtGoldsCurrent"), Times(gold));
    EXPECT_EQ(editor.TextOf("txtGoldsOld"), Times(2 * Reward(515)));
    EXPECT_THAT(editor.FindAll("arrowMesh"), IsEmpty());
    editor.Tap("btnClose");
    editor.Tap("map2/btnCompare");
    EXPECT_EQ(editor.TextOf("txtGoldsOld"), "x0");
}

TEST(MapCommands, EveryCommandsPanelPointsAtItsOwnRowWhereverTheListTakesIt) {
    EditorSession editor(StaticUtils::ReadTextFile(ShippedLayoutFile(), true));
    editor.Open(0);
    // The map ids of the panels whose pointers show, each with how far its tip is from the right edge of its row's
    // commands button.
    const auto pointers = [&editor] {
        editor.Step();
        std::vector<std::pair<int, float>> found;
        for (const Node* pointer : editor.FindAll("arrowMesh")) {
            const int mapId = pointer->GetInParents<DockedPopup>()->mapId;
            const auto& mesh = pointer->Require<UIMesh>();
            const Vec2 anchor = mesh.ToScreenSpace(editor.Get(fmt::format("map{}/anchorMore", mapId)).Position());
            found.emplace_back(mapId, Length(mesh.Corners()[2].position - anchor));
        }
        return found;
    };
    // The order matters: the pointers must come in the order in which the panels were opened, each
    // with its tip on its own row's button.
    const auto onRows = [](auto... mapIds) { return ElementsAre(Pair(mapIds, FloatNear(0, 0.01f))...); };
    editor.Tap("map2/btnMore");
    editor.Tap("map4/btnMore");
    EXPECT_THAT(pointers(), onRows(2, 4));

    editor.Enter("inputGotoMap", "20");
    EXPECT_THAT(pointers(), onRows(2, 4));
    editor.Tap("btnClose");
    EXPECT_THAT(pointers(), onRows(2));
}

TEST(PathCheck, ListsTheRoutesAndMarksThemOnTheDrawnCells) {
    EditorSession editor;
    editor.Open();
    editor.Tap("btnGenPaths");
    editor.Expect("path 1 (5 tiles)");
    EXPECT_FALSE(editor.IsShown("path2/airplaneIcon"));
    EXPECT_TRUE(editor.IsShown("path3/airplaneIcon"));

    editor.Tap("path1");
    // The list is copied so that its references can still be tested, and found empty, once the
    // popup is gone.
    const auto markers = editor.Get("PopupGenPaths").Require<PopupGenPaths>().objPathLine;
    EXPECT_EQ(markers.front()->GetNode().Position(), (Vec2{0.5f, 2.5f}));
    editor.Until([&] { return markers[2]->color == PopupGenPaths::highlightColor; }, "the light in the middle");
    // The light fades to both sides: with marker 2 fully lit, markers 1 and 3 are halfway between
    // the two colours.
    EXPECT_EQ(markers[1]->color, Lerp(PopupGenPaths::highlightColor, PopupGenPaths::normalColor, 0.5f));
    EXPECT_EQ(markers[1]->color, markers[3]->color);

    // Each press opens one more, and a covered popup still marks its route.
    editor.Tap("map1/btnMore");
    editor.Tap("btnGenPaths");
    EXPECT_EQ(Scenes::Active().GetAllInChildren<PopupGenPaths>().size(), 2u);
    EXPECT_TRUE(markers.front()->GetNode().IsActiveInHierarchy());

    editor.Select(2);
    EXPECT_FALSE(editor.IsShown("PopupGenPaths"));
    EXPECT_FALSE(markers.front());

    editor.Tap("toggleAllowEdit");
    // Clearing this cell cuts the road of map 2 short of the edge, so it ends at {4, 1}. The three
    // marks fit the 301 cell and the two road cells that remain.
    editor.TapCell({5, 1});
    editor.Tap("btnGenPaths");
    editor.Expect("a path loops or stops at (4, 1)");
    EXPECT_EQ(editor.Get("PopupGenPaths").Require<PopupGenPaths>().objPathLine.size(), 3u);
}

class Airways : public testing::Test {
protected:
    // Leaves each test with the airway of map 1 selected: {8, 0}, {5, 4}, {1, 4}. The aircraft
    // toggle comes before btnGenPaths because that button then opens the airway popup. Airway rows
    // count from 1 on screen, but points and the project's airways count from 0.
    Airways() {
        editor.Open();
        editor.Tap("toggleAirCraft");
        editor.Tap("toggleAllowEdit");
        editor.Tap("btnGenPaths");
        editor.Tap("airway1/btnSelect");
    }

    // Returns what the field holds after the entry, which differs from the typed text when that
    // was out of range.
    std::string Corrected(const char* field, const char* typed) {
        editor.Enter(field, typed);
        return editor.Get(field).Require<InputField>().GetText();
    }

    EditorSession editor;
};

TEST_F(Airways, PointsAreInsertedDraggedReorderedAndRemoved) {
    editor.Enter("inputAddPoint", "1");
    editor.Tap("btnAddPoint");
    editor.DragCells({8, 0}, {7, 0});
    editor.TapCell({6, 1});
    // The tap before this one has placed the inserted point, and this further tap moves nothing.
    editor.TapCell({3, 0});
    EXPECT_EQ(Project().GetAircraftPoints(1, 0), (GridPath{{7, 0}, {6, 1}, {5, 4}, {1, 4}}));
    EXPECT_EQ(editor.TextOf("point3"), "e");

    editor.Tap("point0/btnSelect");
    EXPECT_FALSE(editor.IsShown("btnUp"));
    // The two moves give {6, 1}, {5, 4}, {7, 0}, {1, 4}, and the removal then takes the point at
    // index 0.
    editor.Tap("point0/btnDown");
    editor.Tap("point1/btnDown");
    editor.Tap("btnRemovePoint");
    EXPECT_EQ(Project().GetAircraftPoints(1, 0), (GridPath{{5, 4}, {7, 0}, {1, 4}}));
    EXPECT_THAT(editor.OverflowingTexts(), IsEmpty());

    editor.Tap("airway1/btnSelect");
    EXPECT_FALSE(editor.IsShown("FuncCommon"));
}

TEST_F(Airways, ThePopupStaysWithItsMapAndClosesWhenAnotherIsSelected) {
    editor.Select(1);
    EXPECT_TRUE(editor.IsShown("PopupAircraftPaths"));
    editor.Select(2);
    EXPECT_FALSE(editor.IsShown("PopupAircraftPaths"));
}

TEST_F(Airways, FieldsSettleWithinTheAirwayAndLengthsAreMeasured) {
    // Three points allow an insert at 0 to 3, where 3 appends, but a removal only at 0 to 2.
    EXPECT_EQ(Corrected("inputAddPoint", "7"), "3");
    EXPECT_EQ(Corrected("inputAddPoint", "-1"), "0");
    EXPECT_EQ(Corrected("inputRemovePoint", "7"), "2");
    EXPECT_EQ(Corrected("inputPoint2", "9"), "2");
    // Lengths are summed leg by leg up to point 2: {8, 0} to {5, 4} is 5 and {5, 4} to {1, 4} is
    // 4, so 9 from the start, 4 from the middle and 0 from the end itself.
    for (auto [first, result] : {std::pair{"0", "Result: 9"}, {"1", "Result: 4"}, {"2", "Result: 0"}}) {
        editor.Enter("inputPoint1", first);
        editor.Tap("btnCalLength");
        EXPECT_EQ(editor.TextOf("txtResult"), result);
    }
    // The first field still says 2, and the second may not fall below it.
    EXPECT_EQ(Corrected("inputPoint2", "0"), "2");

    // The field still says 2, which the new airway does not have.
    editor.Tap("btnAddNewAircraftPath");
    editor.Tap("btnRemovePoint");
    EXPECT_EQ(Corrected("inputRemovePoint", "5"), "0");
    editor.Tap("btnRemovePoint");
    EXPECT_EQ(Project().GetAircraftPoints(1), (GridPaths{{{8, 0}, {5, 4}, {1, 4}}, {}}));
}

}  // namespace
}  // namespace redoubt
