/*
 * Runs the map generators, and the path and steering functions beneath them, on seeded random
 * numbers or fixed inputs. Tests with the fixture start from a project or a generator and look at
 * what a run leaves behind: the map's grid and baked paths, the line renderers in the scene, and
 * the layout that LastRandomModel keeps for a replay. The plain tests at the end call single
 * functions on small grids. Cells are written as {x, y}, while TileGrid takes the row first.
 */
#include <set>

#include "editor/generator/free_walk.h"
#include "editor/generator/map_generators.h"
#include "editor/generator/steering.h"
#include "editor/open_project.h"
#include "editor/project/side_files.h"
#include "engine/render/line_renderer.h"
#include "map/model/map_data.h"
#include "map/routes/crawl.h"
#include "map/routes/map_routes.h"

namespace redoubt {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Lengths = std::vector<int>;

class Generator : public OpenProject {
protected:
    /// Full of obstacles, so that any write shows.
    MapLayoutConfigItem& NewMap(Vec2i size) {
        // Replacing the whole list makes this map 1 and ends the use of references from earlier
        // calls. The single baked path is a marker as well: it shows whether a run cleared,
        // replaced or kept the list.
        project.currentData.lItems = {{.data = TileGrid(size.y, size.x, 400), .preBakedPaths = {{{0, 0}}}}};
        return project.currentData.GetMap(1);
    }

    static std::vector<LineRenderer*> Visuals() { return Scenes::Active().GetAllInChildren<LineRenderer>(); }
};

/// Each route leads from the map's edge to the door in single steps, over path and never twice through a cell.
void ExpectPlayable(const MapLayoutConfigItem& layout) {
    const MapData map(layout.data, {}, true);
    // The grid without its outermost ring: on a 20x11 map it spans x 1 to 18 and y 1 to 9, so a
    // cell outside it lies on the edge.
    const CellBlock inner{{1, 1}, map.mapSize() - Vec2i{2, 2}};
    for (const Route& route : CalculatePath(map, &layout.preBakedPaths, true)) {
        std::set<Vec2i> cells;
        for (std::size_t i = 0; i + 1 < route.size(); ++i) {
            const Vec2i cell = map.WorldToArrCoord(route[i].position);
            // insert reports false for a cell already in the set, which catches a route that meets
            // itself. A failed ASSERT leaves just this function, so the caller's loop goes on.
            ASSERT_TRUE(IsPathTile(cell, layout.data) && cells.insert(cell).second);
            ASSERT_EQ(Distance(route[i].position, route[i + 1].position), 1);
        }
        EXPECT_FALSE(inner.Contains(map.WorldToArrCoord(route.front().position)));
    }
    EXPECT_FALSE(MapRoutes(map, &layout.preBakedPaths).lPaths.empty());
}

TileGrid GroundWithTownhall(Vec2i size, Vec2i center) {
    TileGrid grid(size.y, size.x, 100);
    for (auto [x, y] : CellBlock::At(center - Vec2i{1, 1}, {3, 3}).Cells()) grid.At(y, x) = 300;
    return grid;
}

/// The path through these corners.
GridPath Through(const GridPath& corners) {
    // A step moves at most one cell on either axis, and a corner already reached is not added
    // again. {3, 3}, {3, 1}, {9, 1} gives 9 cells: three down to y 1, then x 4 to 9.
    GridPath path{corners.front()};
    for (Vec2i corner : corners) {
        while (path.back() != corner) {
            const Vec2i way = corner - path.back();
            path.push_back(path.back() + Vec2i{std::clamp(way.x, -1, 1), std::clamp(way.y, -1, 1)});
        }
    }
    return path;
}

TEST_F(Generator, GivesPlayableMapsOverManySeedsSizesAndSettings) {
    for (Vec2i size : {Vec2i{20, 11}, {12, 12}, {9, 16}, {31, 17}}) {
        for (int seed = 0; seed < 60; ++seed) {
            SCOPED_TRACE(fmt::format("{}x{}, seed {}", size.x, size.y, seed));
            Random::Seed(seed);
            // The remainder by 4 picks symmetry and fixed lengths, and seed / 4 then moves the
            // entry count on. Seed 7 gives a straight rate of 70, symmetry, two entries and fixed
            // lengths, and so four paths.
            GenerateMapConfig cfg{.straightRate = 50 + seed % 5 * 10, .symmetric = seed % 2 == 1};
            cfg.entryCount = 1 + seed / 4 % (cfg.symmetric ? 2 : 3);
            if (seed % 4 >= 2) cfg.pathTilesCount = Lengths{10, 24, 19};

            const MapLayoutConfigItem& map = NewMap(size);
            project.GenerateMap(1, cfg);
            // Paths of fixed length are taken as they come: the map stores them, and nothing checks them.
            if (!cfg.pathTilesCount) ExpectPlayable(map);
            const std::size_t paths = cfg.entryCount * (cfg.symmetric ? 2 : 1);
            // Without fixed lengths the marker path from NewMap must be gone; with them there is a
            // baked path for each line drawn.
            EXPECT_EQ(map.preBakedPaths.size(), cfg.pathTilesCount ? paths : 0);
            EXPECT_EQ(Visuals().size(), paths);
            engine.RunFrame();
        }
    }
}

TEST_F(Generator, GivesUpOnImpossibleSettingsAndLeavesTheMapAlone) {
    struct Case {
        Vec2i size;
        GenerateMapConfig cfg;
        const char* message;
    };
    // The cases share one project folder, so the last one also needs that no earlier failure has
    // stored a layout to replay.
    const Case cases[] = {
        {{20, 11}, {.entryCount = 0}, "at least one entry"},
        {{20, 11}, {.entryCount = 2, .pathTilesCount = Lengths{20}}, "needs a length"},
        {{20, 2}, {.entryCount = 1}, "too small"},
        {{4, 4}, {.entryCount = 1}, "found no layout"},
        {{4, 4}, {.symmetric = true, .entryCount = 1}, "found no layout"},
        {{20, 11}, {.straightRate = 50, .entryCount = 99}, "found no layout"},
        {{20, 11}, {.useLastRandom = true}, "nothing has been generated"},
    };
    for (const auto& [size, cfg, message] : cases) {
        // A copy, since with a reference the check after the failure would compare the map with
        // itself.
        const MapLayoutConfigItem before = NewMap(size);
        EXPECT_THAT([&] { project.GenerateMap(1, cfg); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
        EXPECT_EQ(project.currentData.GetMap(1), before);
        EXPECT_TRUE(Visuals().empty());
        engine.RunFrame();
    }
}

TEST_F(Generator, TakesAPathOfFixedLengthAtItsFirstTry) {
    TileGrid grid(7, 10, 100);
    MapGenerator generator;
    generator.randomTargetLengthTestData = {{1, 3}, {1, 0}, {9, 3}, true};
    // Its zigzag runs into the map's edge and doubles back over its last cell.
    const GridPath path = Through({{3, 3}, {3, 6}, {5, 6}, {5, 0}, {7, 0}, {7, 6}, {9, 6}, {9, 2}, {9, 3}});
    // The door lies two cells from the center, at {3, 3}. It shares a row with the end, six
    // columns away, so a path of single steps between them has an odd number of cells: asked for
    // 28, the generator gives 27, with {9, 3} counted twice.
    EXPECT_EQ(generator.GenerateMap(grid, {}, {.entryCount = 1, .pathTilesCount = Lengths{28}}), GridPaths{path});
    EXPECT_EQ(LastRandomModel::Load().paths, GridPaths{path});
}

/// A plain generator that looks, as each attempt begins, at what the one before left in the last-random file.
class WatchedGenerator : public BaseMapGenerator {
public:
    int refusedLayouts = 0;

private:
    CellBlock Boundary() const override { return BoundsOf(data); }
    Vec2i RandomTownhall() override {
        // A new attempt means that the one before failed, so a full set of laid paths here is a
        // finished layout that the check refused. It must already be in the file.
        if (std::ssize(laid) == cfg.entryCount) {
            EXPECT_EQ(LastRandomModel::Load().paths, laid);
            ++refusedLayouts;
        }
        laid.clear();
        return {random.Range(1, data.Columns() - 1), random.Range(1, data.Rows() - 1)};
    }
    std::optional<Vec2i> RandomTownhallDirection(Vec2i center) override {
        return PickDoor(center, {CellStep::left, CellStep::right, CellStep::up, CellStep::down});
    }
    std::optional<GridPath> OnDoneRandomAPath(const GridPath& path, int pathIndex) override {
        laid.push_back(path);
        return BaseMapGenerator::OnDoneRandomAPath(path, pathIndex);
    }
    PathEnd RandomPathEndPoint(Vec2i) override { return {}; }

    GridPaths laid;
};

TEST_F(Generator, KeepsEachLaidOutAttemptForReplayAlsoWhenTheCheckRefusesIt) {
    int refusedLayouts = 0;
    for (int seed = 0; seed < 40; ++seed) {
        Random::Seed(seed);
        TileGrid grid(9, 9, 100);
        WatchedGenerator generator;
        const GridPaths paths = generator.GenerateMap(grid, {}, {.straightRate = 10, .entryCount = 4});
        EXPECT_EQ(LastRandomModel::Load().paths, paths);
        refusedLayouts += generator.refusedLayouts;
        engine.RunFrame();
    }
    // The expectation inside WatchedGenerator runs only after such a refusal; without this count
    // the test could pass with nothing compared.
    EXPECT_GT(refusedLayouts, 0) << "no layout was refused after all its paths were laid";
}

TEST_F(Generator, ReplaysTheLastLayoutOnlyWhereItFits) {
    const MapLayoutConfigItem& first = NewMap({20, 11});
    project.GenerateMap(1, {.straightRate = 70, .entryCount = 3});
    // Copied, because the next NewMap replaces the map that first refers to.
    const TileGrid generated = first.data;

    const MapLayoutConfigItem& second = NewMap({20, 11});
    project.GenerateMap(1, {.useLastRandom = true});
    EXPECT_EQ(second.data, generated);
    EXPECT_EQ(second.preBakedPaths.size(), 1u);

    const MapLayoutConfigItem before = NewMap({5, 5});
    EXPECT_THROW(project.GenerateMap(1, {.useLastRandom = true}), std::runtime_error);
    EXPECT_EQ(project.currentData.GetMap(1), before);
}

TEST_F(Generator, MirrorsEachPathToTheFarEdgeAndReusesColoursFromTheSeventh) {
    TileGrid grid(9, 10, 100);
    SymmetricMapGenerator generator;
    generator.randomTargetLengthTestData = {{4, 1}, {0, 1}, {0, 3}, true};
    // Parentheses make this four lengths of 0, one for each entry; braces would make two lengths,
    // 4 and 0.
    const GridPaths paths = generator.GenerateMap(grid, {}, {.entryCount = 4, .pathTilesCount = Lengths(4, 0)});

    ASSERT_EQ(paths.size(), 8u);
    EXPECT_EQ(paths[0], (GridPath{{4, 3}, {3, 3}, {2, 3}, {1, 3}, {0, 3}}));
    // Column 0 mirrored about column 4 is column 8, one short of the right edge, so this path runs
    // a cell further than its twin.
    EXPECT_EQ(paths[1], (GridPath{{4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 3}}));
    // They are shown in the order 0, 4, 1, 5, 2, 6 ...
    EXPECT_EQ(Visuals()[5]->color, Visuals()[0]->color);
    // Position 5 in that order is path 6, the seventh, which shares its colour with path 0.
    // Position 1 is path 4, which must differ.
    EXPECT_NE(Visuals()[1]->color, Visuals()[0]->color);
}

TEST(FixedLengthPath, GoesRoundTheTownhallAndZigzagsToItsLength) {
    struct Case {
        const char* name;
        Vec2i size, center, dir;
        PathEnd end;
        int length;
        GridPath path;
        /// Of a boundary round the townhall's middle row, in place of the whole grid.
        int rows = 0;
    };
    // Lengths count cells, and a run that is already long enough stays as it is. In "odd
    // shortfall" the straight way has 7 cells and 15 are asked for: three rows out and back add 6,
    // and one row to the other side and back adds 2.
    const Case cases[] = {
        {"long enough", {10, 7}, {1, 3}, {1, 0}, {{9, 1}, true}, 5, Through({{3, 3}, {3, 1}, {9, 1}})},
        {"first run blocked", {10, 7}, {3, 3}, {0, -1}, {{9, 6}, true}, 0, Through({{3, 1}, {5, 1}, {5, 6}, {9, 6}})},
        {"last run blocked",
         {10, 7},
         {3, 3},
         {-1, 0},
         {{9, 3}, true},
         0,
         Through({{1, 3}, {1, 5}, {5, 5}, {5, 3}, {9, 3}})},
        {"odd shortfall",
         {10, 7},
         {1, 3},
         {1, 0},
         {{9, 3}, true},
         15,
         Through({{3, 3}, {3, 6}, {5, 6}, {5, 2}, {7, 2}, {7, 3}, {9, 3}})},
        {"runs into the edge",
         {10, 7},
         {1, 3},
         {1, 0},
         {{9, 3}, true},
         28,
         Through({{3, 3}, {3, 6}, {5, 6}, {5, 0}, {7, 0}, {7, 6}, {9, 6}, {9, 2}, {9, 3}})},
        {"no room to either side", {10, 3}, {1, 1}, {1, 0}, {{9, 1}, true}, 500, Through({{3, 1}, {9, 1}}), 1},
    };
    for (const Case& test : cases) {
        const TileGrid grid = GroundWithTownhall(test.size, test.center);
        const CellBlock boundary = test.rows ? CellBlock{{0, test.center.y}, {test.size.x, test.rows}} : BoundsOf(grid);
        EXPECT_EQ(RandomPathWithTargetLength({grid, boundary}, test.center, test.dir, test.end, test.length), test.path)
            << test.name;
    }
}

TEST(FreeWalk, AtFullStraightRateTurnsOnlyWhereItMust) {
    // Seven cells lead to the edge, but the diagonal asks for ten, so it follows the edge to a corner.
    const TileGrid grid = GroundWithTownhall({10, 3}, {1, 1});
    Random random(1);
    Effort effort;
    EXPECT_EQ(RandomPathWithAnyLength({grid, BoundsOf(grid)}, {1, 1}, {1, 0}, 100, random, effort), std::nullopt);

    // Here the first corner comes after 12 cells, short of the 14 that a 10x11 diagonal asks for,
    // so the walk follows the edge to the next corner, at 21 cells. It may turn either way at the
    // edge, so both results are accepted.
    const TileGrid taller = GroundWithTownhall({10, 11}, {1, 5});
    EXPECT_THAT(RandomPathWithAnyLength({taller, BoundsOf(taller)}, {1, 5}, {1, 0}, 100, random, effort).value(),
                testing::AnyOf(Through({{3, 5}, {9, 5}, {9, 0}, {0, 0}}), Through({{3, 5}, {9, 5}, {9, 10}, {0, 10}})));
}

TEST(Steering, SealsPathsThatRunSideBySideButNotACrossing) {
    // Rows 1 to 3 carry paths side by side, and column 2 crosses them. A row with a neighbour only
    // after it becomes 202, only before it 201, and on both sides 212; the crossing column stays
    // 200.
    TileGrid grid = GridFrom({{100, 100, 200}, {200, 200, 200}, {200, 200, 200}, {200, 200, 200}});
    PlaceBannedTiles(grid, {Through({{0, 1}, {2, 1}}), Through({{0, 2}, {2, 2}}), Through({{0, 3}, {2, 3}}),
                            Through({{2, 0}, {2, 3}})});
    EXPECT_EQ(grid, GridFrom({{100, 100, 200}, {202, 202, 200}, {212, 212, 200}, {201, 201, 200}}));
}

TEST(Steering, RepairsTheLastCellWhoseWaysOutHaveACode) {
    const TileGrid junctions =
        GridFrom({{100, 200, 100, 200, 100}, {200, 200, 200, 200, 200}, {100, 100, 100, 200, 100}});
    TileGrid grid = junctions, expected = junctions;
    // On this path {3, 1} is open to four sides and {2, 1} to two. {1, 1} is open to three, left,
    // right and the row above, and is the cell that gets a code.
    expected.At(1, 1) = 205;
    Effort effort;
    EXPECT_TRUE(CorrectAnInvalidPath(grid, Through({{0, 1}, {3, 1}}), effort));
    EXPECT_EQ(grid, expected);
    EXPECT_FALSE(CorrectAnInvalidPath(grid, Through({{0, 1}, {3, 1}}), effort));
}

}  // namespace
}  // namespace redoubt
