/*
 * Follows ground routes and airways from the tiles to the curves that units move along.
 * CalculatePath crawls outwards from a townhall door and turns each branch round, so that a route
 * starts at its far end and finishes at the door. SortPath puts the lines in order, MapRoutes
 * offers the finished routes by line and unit, and the smoothing functions round off corners.
 * Expected cells can be read off the sketches, with x counted from the left and y from the top,
 * both from 0.
 */
#include <numbers>

#include "map/routes/crawl.h"
#include "map/routes/map_routes.h"
#include "map/routes/path_codes.h"
#include "map/routes/smoothing.h"
#include "map/sketch.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float pi = std::numbers::pi_v<float>;

GridPath CellsOf(const MapData& map, const Route& route) {
    GridPath cells;
    for (const PositionInfo& point : route) cells.push_back(map.WorldToArrCoord(point.position));
    return cells;
}

GridPath StartsOf(const MapData& map, const std::vector<Route>& routes) {
    GridPath starts;
    for (const Route& route : routes) starts.push_back(CellsOf(map, route).front());
    return starts;
}

MATCHER_P2(IsAt, x, y, "") {
    return Distance(arg.position, Vec2(x, y)) < 1e-4f;
}

const Sketch forks{
    "....#.#.", "TTT.#.#.", "TTD#####", "TTT.#...", "....#...",
};

/// The path splits at (4, 1) and merges again at (6, 1).
const Sketch diamond{
    "TTT.###.",
    "TTD##.##",
    "TTT.###.",
};

TEST(PathCodes, AllowTheirDirectionsOnly) {
    const std::map<int, std::string> ways{
        {200, "urdl"}, {201, "rdl"}, {202, "url"}, {203, "urd"}, {204, "udl"}, {205, "u"},   {206, "d"},  {207, "l"},
        {208, "r"},    {209, "ur"},  {210, "ul"},  {211, "ud"},  {212, "rl"},  {213, "rd"},  {214, "dl"}, {215, "dl"},
        {216, "rd"},   {217, "rl"},  {218, "ud"},  {219, "ul"},  {220, "ur"},  {299, "urdl"}};
    const std::map<Vec2i, char> letters{
        {CellStep::up, 'u'}, {CellStep::right, 'r'}, {CellStep::down, 'd'}, {CellStep::left, 'l'}};
    TileGrid grid(3, 3, TileCode::PATH);
    // Paths all round mean that only the centre's code limits the steps; 299 allows all four, as
    // 200 does.
    for (const auto& [code, expected] : ways) {
        grid.At(1, 1) = code;
        std::string taken;
        for (Vec2i step : FindNextDirection({1, 1}, std::nullopt, grid).steps) taken += letters.at(step);
        EXPECT_EQ(taken, expected) << code;
    }
}

TEST(Crawl, NumbersBranchesDepthFirstAndRunsThemTowardsTheDoor) {
    const MapData map = MapOf(forks);
    const std::vector<Route> routes = CalculatePath(map, nullptr, true);
    // From (4, 2) the crawl goes up, then right, then down; the right branch splits again at (6,
    // 2), up before right.
    EXPECT_EQ(StartsOf(map, routes), (GridPath{{4, 0}, {6, 0}, {7, 2}, {4, 4}}));
    EXPECT_EQ(CellsOf(map, routes[3]), (GridPath{{4, 4}, {4, 3}, {4, 2}, {3, 2}, {2, 2}}));
}

TEST(Crawl, ReportsALoopWithOrWithoutValidation) {
    const MapData map = MapOf(diamond);
    EXPECT_THROW(CalculatePath(map, nullptr, true), InvalidPathException);
    EXPECT_THAT([&] { MapRoutes(map, nullptr); }, testing::ThrowsMessage<InvalidPathException>(testing::IsEmpty()));
}

TEST(Crawl, ReportsADeadEndOnlyWithValidation) {
    const MapData map = MapOf({"TTT...", "TTD##.", "TTT..."});
    EXPECT_EQ(StartsOf(map, CalculatePath(map, nullptr, false)), (GridPath{{4, 1}}));
    EXPECT_THAT([&] { CalculatePath(map, nullptr, true); },
                testing::Throws<InvalidPathException>(
                    testing::Field(&InvalidPathException::pathInArray, GridPath{{2, 1}, {3, 1}, {4, 1}})));
}

TEST(Crawl, GivesUpOnPathsThatForkWithoutEnd) {
    std::string sides = "TTT", middle = "TTD";
    // Each of the 30 links forks into two arms that merge again, which would make 2^30 routes.
    for (int i = 0; i < 30; ++i) sides += ".###", middle += "##.#";
    MapData map = MapOf({sides, middle, sides});
    // 208 lets the crawl leave a merging cell only to the right, so it cannot turn back into the
    // other arm as a loop.
    for (int x = 6; x < map.mapSize().x; x += 4) map.mapData.At(1, x) = 208;
    EXPECT_THAT([&] { CalculatePath(map, nullptr, false); }, FailsWith("fork into more than"));
}

TEST(Crawl, PreBakedPathsLeadToTheFirstDoor) {
    const MapData map = MapOf(diamond);
    // Baked cells run outwards from beside the door; the route comes back reversed, with the door
    // added. The diamond's loop raises no error here.
    const GridPaths baked{{{3, 1}, {4, 1}, {4, 0}}};
    const std::vector<Route> routes = CalculatePath(map, &baked, false);
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(CellsOf(map, routes[0]), (GridPath{{4, 0}, {4, 1}, {3, 1}, {2, 1}}));
}

TEST(Crawl, TroopsTakeTheShortestWayFromTheGate) {
    MapData map =
        MapOf({"TTT.......", "TTD#######", "TTT.#.#...", "....###.LL", ".....#..Lv", ".....^L...", ".....LL..."});
    // 217 allows left and right only, which keeps the ground line from turning down into the loop
    // below it.
    map.mapData.At(1, 4) = map.mapData.At(1, 6) = 217;
    const std::vector<Route> ground = CalculatePath(map, nullptr, true);
    // The gate of this zone opens down onto bare ground, so it has no way to go and adds no route
    // below either.
    EXPECT_THAT(CalculatePathFromLandingZone(map, map.lLangingZones[0], ground), IsEmpty());

    const std::vector<Route> routes = CalculatePathFromLandingZone(map, ground);
    ASSERT_EQ(routes.size(), 1u);
    // This way has eight cells; the one round by (6, 3) and (6, 1) would take ten.
    EXPECT_EQ(CellsOf(map, routes[0]), (GridPath{{5, 5}, {5, 4}, {5, 3}, {4, 3}, {4, 2}, {4, 1}, {3, 1}, {2, 1}}));
}

TEST(Crawl, ReportsALoopBehindALandingZone) {
    const MapData map = MapOf({"TTT....", "TTD####", "TTT....", "L>###..", "LL###.."});
    EXPECT_THROW(CalculatePathFromLandingZone(map, CalculatePath(map, nullptr, true)), InvalidPathException);
}

TEST(SortPath, OrdersLinesClockwiseFromTheTownhallWithInlandOnesLast) {
    const MapData map =
        MapOf({".TTT......", ".TTT......", ".TDT......", "..........", "..........", "..........", ".........."});
    std::vector<Route> routes;
    for (Vec2i start : GridPath{{5, 4}, {1, 0}, {9, 3}, {4, 4}, {0, 6}, {2, 0}, {9, 0}})
        routes.push_back({{map.ArrToWorldPos(start)}});
    GridPath order;
    std::vector<float> keys;
    for (const PathInfo& line : SortPath(map, routes)) {
        order.push_back(StartsOf(map, line.path).front());
        keys.push_back(line.manhattanDistance);
    }
    EXPECT_EQ(order, (GridPath{{2, 0}, {9, 0}, {9, 3}, {0, 6}, {1, 0}, {4, 4}, {5, 4}}));
    // The keys count steps clockwise along the edge from above the townhall: (0, 6) is 7 + 6 + 9 =
    // 22, and (1, 0) is 29 of a round of 30. Starts off the edge come after them.
    EXPECT_THAT(std::span(keys).first(5), ElementsAre(0, 7, 10, 22, 29));
}

TEST(MapRoutes, UnitsAlternateBetweenBranchesFromTheEdgeIntoTheTownhall) {
    MapData map = MapOf(diamond, {{{0, 0}, {5, 0}}, {}});
    map.mapData.At(1, 6) = 208;
    const MapRoutes routes(map, nullptr);
    ASSERT_EQ(routes.lPaths.size(), 1u);
    EXPECT_NE(routes.GetPath(1, 0), routes.GetPath(1, 1));
    EXPECT_EQ(routes.GetPath(1, 0), routes.GetPath(1, 2));
    for (int unit : {0, 1}) {
        // The end cells' centres are (3.5, -0.5) and (-1.5, -0.5); both ends are pushed half a
        // unit on, to the map's edge and into the townhall.
        EXPECT_THAT(routes.GetPath(1, unit).front(), IsAt(4.f, -0.5f));
        EXPECT_THAT(routes.GetPath(1, unit).back(), IsAt(-2.f, -0.5f));
    }
    EXPECT_THAT(routes.GetAircraftPath(1), ElementsAre(IsAt(-3.5f, 0.5f), IsAt(1.5f, 0.5f)));

    for (int line : {0, 2}) EXPECT_THAT([&] { routes.GetPath(line, 0); }, FailsWith("no ground line"));
    EXPECT_THAT([&] { routes.GetAircraftPath(2); }, FailsWith("no points"));
    EXPECT_THAT([&] { routes.GetAircraftPath(3); }, FailsWith("no airway 3"));
}

TEST(MapRoutes, ADoorWithoutAPathIsARouteOfTheDoorAlone) {
    const MapData map = MapOf({"TTT.", "TTD#", "TDT."});
    const MapRoutes routes(map, nullptr);
    ASSERT_EQ(routes.lPaths.size(), 2u);
    const Vec2 door = map.ArrToWorldPos({1, 2});
    // The door at (1, 2) lies on the map's edge with no path, so its route is just its own
    // position twice.
    const auto isDoorAlone = [&](const PathInfo& line) {
        return line.path.size() == 1 && line.path[0].size() == 2 && line.path[0][0].position == door &&
               line.path[0][1].position == door;
    };
    EXPECT_EQ(std::ranges::count_if(routes.lPaths, isDoorAlone), 1);
}

TEST(Smoothing, RoundsGroundCornersEitherWayAndLeavesStraightsAlone) {
    const Route straight{{{0.5f, 0.5f}}, {{1.5f, 0.5f}}, {{2.5f, 0.5f}}};
    EXPECT_EQ(CurveInterpolation(straight), straight);
    for (float side : {1.f, -1.f}) {
        const Route curved = CurveInterpolation({{{0.5f, 0.5f * side}}, {{1.5f, 0.5f * side}}, {{1.5f, 1.5f * side}}});
        // These are the start, nine points of the arc and the end. The arc has radius 0.5 around
        // (1, 1), so its middle has x = 1 + 0.5 * cos 45° = 1.35355.
        ASSERT_EQ(curved.size(), 11u);
        EXPECT_THAT(curved[1], IsAt(1.f, 0.5f * side));
        EXPECT_THAT(curved[5], IsAt(1.35355f, 0.64645f * side));
        EXPECT_THAT(curved[9], IsAt(1.5f, side));
    }
}

TEST(Smoothing, AirwayArcsTouchBothLegsAndCarryTheCornersAngle) {
    const Route square = CurveInterpolationAircraft({{{0, 0}}, {{2, 0}}, {{2, 2}}});
    ASSERT_EQ(square.size(), 11u);
    EXPECT_THAT(square[5], IsAt(1.85355f, 0.14645f));

    for (const PositionInfo& point : CurveInterpolationAircraft({0, 0}, {2, 0}, {0, 2})) {
        // The arc meets each leg 0.5 from the corner. The legs enclose 45°, so its radius is 0.5 *
        // tan 22.5° = 0.20711.
        EXPECT_NEAR(Distance(point.position, {1.5f, 0.20711f}), 0.20711f, 1e-4f);
        EXPECT_NEAR(point.angle, pi / 4, 1e-5f);
    }
}

TEST(Smoothing, AirwayPointsInLineAreKeptAsTheyAre) {
    // The second case repeats the corner as its end, which gives a leg of length zero.
    for (Vec2 last : {Vec2{9, 3}, {3, 1}}) {
        const Route airway{{{0, 0}}, {{3, 1}}, {last}};
        EXPECT_EQ(CurveInterpolationAircraft(airway), airway);
    }
}

TEST(Smoothing, AnAirwayThatTurnsBackStopsHalfAUnitBeforeItsCorner) {
    const Route airway = CurveInterpolationAircraft({{{0, 0}}, {{4, 0}}, {{0, 0}}});
    ASSERT_EQ(airway.size(), 11u);
    for (std::size_t i = 1; i < 10; ++i) {
        // The legs enclose an angle of 0, so the arc's radius is 0 and its nine points coincide.
        EXPECT_THAT(airway[i], IsAt(3.5f, 0));
        EXPECT_NEAR(airway[i].angle, 0, 1e-3f);
    }
}

}  // namespace
}  // namespace redoubt
