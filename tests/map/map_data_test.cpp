/*
 * Checks how a map is read from a layout: the conversions between array cells, tile coordinates
 * and world positions, the doors of townhalls, big obstacles, landing zones and the mask of
 * decorated cells. Layouts drawn as text are built through MapOf, and one that breaks a rule must
 * make that construction throw. Array cells count rows downwards, whereas tile and world
 * coordinates grow upwards, which explains the signs in the expected values.
 */
#include "map/sketch.h"

namespace redoubt {
namespace {

using CellStep::down, CellStep::left, CellStep::right;
using testing::ElementsAre;

/// Open ground with a townhall in the upper left corner.
TileGrid Field(int columns, int rows) {
    TileGrid grid(rows, columns, TileCode::GROUND);
    for (Vec2i cell : CellBlock::At({}, {3, 3}).Cells()) grid.At(cell.y, cell.x) = TileCode::BASE;
    return grid;
}

TEST(MapData, CentresOddAndEvenMapsOnTheOrigin) {
    struct Case {
        Vec2i size, firstTile, lastTile;
        Vec2 center;
    };
    // Ten columns span x from -5 to 5, so their centre is 0; seven rows span y from -4 to 3, so
    // theirs is -0.5.
    for (auto [size, firstTile, lastTile, center] :
         {Case{{10, 7}, {-5, 2}, {4, -4}, {0, -0.5f}}, {{11, 8}, {-5, 3}, {5, -4}, {0.5f, 0}}}) {
        const MapData map(Field(size.x, size.y), {}, false);
        EXPECT_EQ(map.ArrCoordToTileCoord({0, 0}), firstTile);
        EXPECT_EQ(map.TileCoordToArrCoord(lastTile), size - (Vec2i{1, 1}));
        EXPECT_EQ(map.viewport(), Rect::Around(center, Vec2(size)));
        EXPECT_EQ(map.WorldToArrCoord(Vec2(firstTile) + Vec2{0.9f, 0.1f}), (Vec2i{0, 0}));
        EXPECT_EQ(map.GetTileTypeByArrCoord({size.x, 0}), TileCode::NONE);
        // 2147483648 is one more than the largest int, so a bare cast of it would be undefined;
        // the result must still lie off the map.
        EXPECT_EQ(map.GetTileTypeByArrCoord(map.WorldToArrCoord({2147483648.f, -2147483648.f})), TileCode::NONE);
    }
}

TEST(Townhall, TakesItsDoorsFromTheLayoutOrElseFromTheLongestPath) {
    EXPECT_THAT(MapOf({"TTT##", "DTT##", "TDT.."}).GetFirstTownhall().Direction(), ElementsAre(down, left));
    EXPECT_THAT(MapOf({"TTT..", "TTT##", "TTT..", ".#..."}).GetFirstTownhall().Direction(), ElementsAre(right));
    // With false as third argument, the D and the path on the right both go unused, and the door
    // faces down.
    EXPECT_THAT(MapData(GridOf({"TTT..", "TTD##", "TTT.."}), {}, false).GetFirstTownhall().Direction(),
                ElementsAre(down));

    const MapData twins = MapOf({"TTTTDT", "TTTTTT", "TDTTTT"});
    EXPECT_THAT(twins.GetTownhallDoors(), ElementsAre(Vec2i{1, 2}, Vec2i{4, 0}));
    EXPECT_EQ(twins.GetTownhall({3, 2}), &twins.lTownhall[1]);
    EXPECT_EQ(twins.GetTownhall({6, 2}), nullptr);
}

TEST(MapData, RefusesFaultyLayouts) {
    // In the second sketch the path touches only the townhall's corner tile, which does not
    // connect it. In the fourth, paths of three and two cells are refused, although the townhall
    // test above accepts two and one. The last has 12 decorators against 9 other tiles.
    const std::pair<Sketch, std::string> cases[] = {
        {{"..#", "..#"}, "dont have a townhall"},
        {{"TTT.", "TTT.", "TTT#"}, "dont a path connect"},
        {{"TTT.", "TTT#", "TTT.", ".#.."}, "more than one path"},
        {{"TTT...", "TTT###", "TTT...", ".#....", ".#...."}, "more than one path"},
        {{"TTTBBB", "TTTBBB", "TDT..."}, "3x2 big obstacle at (3, 0)"},
        {{"TTT~~~~", "TTT~~~~", "TDT~~~~"}, "decorator tiles >= non-decorator"},
    };
    for (const auto& [sketch, message] : cases) EXPECT_THAT([&] { MapOf(sketch); }, FailsWith(message));
}

TEST(BigObstacles, SplitIntoTheSmallestSquaresThatFit) {
    struct Case {
        Vec2i size;
        int side;
        std::size_t count;
    };
    // A 6x6 block gives nine squares of side 2, not four of side 3; the last square listed is the
    // one at the lower right.
    for (auto [size, side, count] :
         {Case{{2, 2}, 2, 1}, {{3, 3}, 3, 1}, {{4, 2}, 2, 2}, {{6, 6}, 2, 9}, {{9, 3}, 3, 3}}) {
        const auto squares = MapBigObstacleData{CellBlock::At({1, 1}, size)}.Split();
        ASSERT_EQ(squares.size(), count);
        EXPECT_EQ(squares.back(), CellBlock::At(Vec2i{1, 1} + size - Vec2i{side, side}, {side, side}));
    }
}

TEST(BigObstacles, StayApartWhenOnlyTheirCornersTouch) {
    const MapData map = MapOf({"TTTBB...", "TTTBB...", "TDT..BBB", ".....BBB", ".....BBB", "........"});
    ASSERT_EQ(map.lBigObstacles.size(), 2u);
    EXPECT_EQ(map.GetPosArrayBigObstacle({7, 4}), (Vec2i{5, 2}));
    EXPECT_EQ(map.GetSizeBigObstacle({7, 4}), 3);
    // This is the mean of the tile coordinates (x of -1 and 0, y of 2 and 1), half a unit left of
    // and below the block's middle in the world.
    EXPECT_EQ(map.GetCenterBigObstacle({3, 1}), (Vec2{-0.5f, 1.5f}));
    EXPECT_THAT([&] { map.GetSizeBigObstacle({0, 0}); }, FailsWith("no big obstacle"));
}

TEST(LandingZones, FindTheirGateEvenInTheCornerOfTheMap) {
    const MapData map = MapOf({"LL.TTT.^L", "L>.TTT.LL", "...TDT...", "LL.......", "LL......."});
    EXPECT_THAT(map.GetLandingZoneGates(), ElementsAre(Vec2i{1, 1}, Vec2i{7, 0}, Vec2i{0, 3}));
    EXPECT_EQ(map.lLangingZones[0].GetSpawnNextCoord(), (Vec2i{2, 1}));
    EXPECT_EQ(map.lLangingZones[1].GetSpawnNextCoord(), (Vec2i{7, -1}));
    EXPECT_EQ(map.lLangingZones[2].spawnCode, TileCode::NONE);
    EXPECT_EQ(map.GetPosArrayLandingZone({8, 1}), (Vec2i{7, 0}));
}

TEST(DecoratorMask, CoversWhatSceneryCutsOff) {
    struct Case {
        const char* name;
        Sketch sketch;
        Vec2i cell;
        bool decorated;
    };
    const Case cases[] = {
        {"an island", {"TTT.....", "TTT.~~~.", "TDT.~o~.", "....~~~.", "........"}, {5, 2}, true},
        {"beside it", {"TTT.....", "TTT.~~~.", "TDT.~o~.", "....~~~.", "........"}, {7, 2}, false},
        {"a corner behind a wall", {"..=..TTT", "..=..TTT", "===..TDT", "........"}, {0, 0}, true},
        {"a one-cell gap in the edge", {"~~.~~TTT", "~~~~~TTT", ".....TDT", "........"}, {2, 0}, true},
        {"a wider bay", {"~~..~~TTT", "~~~~~~TTT", "......TDT", "........."}, {2, 0}, true},
        {"the border beside open ground", {"~~...TTT", "~~...TTT", ".....TDT", "........"}, {-1, 3}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(MapOf(c.sketch).IsInsideDecorator(c.cell), c.decorated) << c.name;
}

TEST(DecoratorMask, JoinsALoneDecoratorToTheNearestOtherThroughTheBorder) {
    // The border adds a cell on each side, so the wall in column 1 sits under index 2. Its code
    // 611 runs on from there to index 5, above the nearest 610 cell.
    const TileGrid bordered = CreateMapDataWithBorder(GridOf({".=..~~.", ".=.....", ".......", "......."}));
    const std::vector<int> topRow(bordered.begin(), bordered.begin() + bordered.Columns());
    EXPECT_THAT(topRow, ElementsAre(100, 100, 611, 611, 611, 611, 610, 100, 100));
}

}  // namespace
}  // namespace redoubt
