/*
 * Checks how a map is turned into tiles, from the choice of single pieces up to complete views.
 * Free functions pick the shape, rotation and mirroring of a road or landing zone piece from the
 * cells around it, MapTile picks the sprites, and MapView spreads the tiles over layers and leaves
 * the land outside the map to MapSurroundings. Cells are given in array coordinates with y
 * downwards, whereas layers are keyed by tile coordinates, so the tests convert through the map
 * before they look a tile up. The last tests load the art of the themes and codes.
 */
#include "config/enums/objects.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "framework/assets/asset_manager.h"
#include "map/sketch.h"
#include "map/tiles/map_view.h"
#include "map/tiles/tile_shapes.h"

namespace redoubt {
namespace {

class Tiles : public testing::Test {
protected:
    /// What a cell shows: the end of its sprite's key, after a minus if it is mirrored.
    static std::string Shown(const MapData& map, Vec2i cell) {
        const TileData tile = AssetManager::LoadTileByType<MapTile>(MapTileTheme::settlement).GetTileData(map, cell);
        // The key tile/settlement/deco_610_soil becomes deco_610_soil; a key without a slash stays
        // whole, because npos + 1 is 0.
        const std::string key(tile.sprite.Key());
        return (tile.flipX ? "-" : "") + key.substr(key.rfind('/') + 1);
    }

    Engine engine;
    AssetManager& assets = Scenes::Active().AddChild("assets").Add<AssetManager>();
};

TEST_F(Tiles, RoadsOpenTowardsExactlyTheNeighboursThatTheyJoin) {
    // The sides on which each picture is open before it is rotated, with y upwards.
    const std::map<PathShape, std::vector<Vec2>> openings{{PathShape::Straight, {{0, 1}, {0, -1}}},
                                                          {PathShape::Turn, {{1, 0}, {0, -1}}},
                                                          {PathShape::Junction3, {{0, 1}, {0, -1}, {1, 0}}},
                                                          {PathShape::Junction4, {{0, 1}, {0, -1}, {1, 0}, {-1, 0}}}};
    const Vec2i center{5, 1}, steps[] = {CellStep::up, CellStep::right, CellStep::down, CellStep::left};
    // Bit i stands for steps[i], so 5 means path above and below. 0 is left out, since a path tile
    // without neighbours is an error.
    for (unsigned neighbours = 1; neighbours < 16; ++neighbours) {
        MapData map = MapOf({"TTT....", "TTT..#.", "TDT...."});
        for (int i = 0; i < 4; ++i) {
            if (neighbours >> i & 1) map.mapData.At(center.y + steps[i].y, center.x + steps[i].x) = TileCode::PATH;
        }
        const PathPiece piece = GetPathPiece(map, center);
        int joined = 0;
        for (Vec2 opening : openings.at(piece.shape)) {
            // The opening is turned in world space, where y points up, and then converted back to
            // a cell.
            joined += IsPathTile(map.WorldToArrCoord(map.ArrToWorldPos(center) + Rotated(opening, piece.rotation)),
                                 map.mapData);
        }
        EXPECT_EQ(joined, std::popcount(neighbours)) << neighbours;
        // No piece has fewer than two openings, so a road's end shows one that leads nowhere.
        EXPECT_EQ(std::ssize(openings.at(piece.shape)), std::max(2, joined)) << neighbours;
    }
}

TEST_F(Tiles, RoadsJoinDoorsAndGatesButNotWallsOrBannedSides) {
    MapData map = MapOf({"TTT#LL.", "TTD#vL.", "TTT###.", "....#.#"});
    // (3, 0) joins only the path below: the townhall's corner on its left is a wall, and the
    // zone's tile on its right is not a gate.
    EXPECT_EQ(GetPathPiece(map, {3, 0}), (PathPiece{PathShape::Straight, 0}));
    // The gate on the right faces down, so it does not join here. The junction's openings up, down
    // and right, turned by 180 degrees, become down, up and left, where the door is.
    EXPECT_EQ(GetPathPiece(map, {3, 1}), (PathPiece{PathShape::Junction3, 180}));
    EXPECT_EQ(GetPathPiece(map, {4, 2}).shape, PathShape::Junction4);
    // 211 permits up and down only, which leaves the gate above and the path below.
    map.mapData.At(2, 4) = 211;
    EXPECT_EQ(GetPathPiece(map, {4, 2}), (PathPiece{PathShape::Straight, 0}));
    EXPECT_THAT([&] { GetPathPiece(map, {6, 3}); }, FailsWith("the path is invalid"));
}

TEST_F(Tiles, ALandingZoneIsOneWholePictureThatLeadsOutOfItsGate) {
    const std::pair<std::string, std::string> zones[] = {{"^L", "LL"}, {"<L", "LL"}, {"L^", "LL"}, {"L>", "LL"},
                                                         {"LL", "vL"}, {"LL", "<L"}, {"LL", "Lv"}, {"LL", "L>"}};
    // Where the four pieces lie around the middle of the unrotated picture, in order of their
    // index.
    const Vec2 pieceOffsets[] = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}};
    for (const auto& [top, bottom] : zones) {
        const MapData map = MapOf({"TTT." + top, "TTT." + bottom, "TDT..."});
        const LandingZoneData& zone = map.lLangingZones.front();
        // GetCenterLandingZone gives the mean of the tile coordinates, so half a unit more leads
        // to the real middle.
        const Vec2 middle = zone.GetCenterLandingZone(map) + Vec2{0.5f, 0.5f};
        for (Vec2i cell : zone.Cells()) {
            const LandingPiece piece = GetIdxLandingZoneTile(map, cell);
            const Affine placed = Affine::From(middle, piece.rotation, {piece.mirrored ? -1.f : 1.f, 1});
            EXPECT_EQ(map.WorldToArrCoord(placed.Point(pieceOffsets[piece.index])), cell) << top << bottom;
            // In the unrotated picture the way out lies below the lower left piece; turning and
            // mirroring must bring it to the cell in front of the gate.
            EXPECT_EQ(map.WorldToArrCoord(placed.Point({-0.5f, -1.5f})), zone.GetSpawnNextCoord()) << top << bottom;
        }
    }
    EXPECT_THAT([] { GetIdxLandingZoneTile(MapOf({"TTTLLL", "TTTvLL", "TDT..."}), {5, 1}); }, FailsWith("not a 2x2"));
}

TEST_F(Tiles, SceneryPicksItsPiecesFromItsNeighbours) {
    const MapData map = MapOf({"TTT.......===.", "TTT.~~~.....=.", "TDT.~~~~~...=.", "....~~~~~.....", "....~~~~~.....",
                               "..........www.", "........wwwww.", "........wwwww."});
    // (6, 2) has scenery above and on its right but none diagonally between, hence concave. (11,
    // 7) is in the last row and still shows open sea: the map's edge does not count as a shore.
    const std::map<Vec2i, std::string> expected{
        {{4, 1}, "-deco_610_convex_top"},    {{5, 1}, "deco_610_edge_top"},
        {{6, 2}, "deco_610_concave_top"},    {{5, 3}, "deco_610_soil"},
        {{4, 3}, "-deco_610_edge_vertical"}, {{6, 4}, "deco_610_edge_bottom"},
        {{8, 4}, "deco_610_convex_bottom"},  {{10, 5}, "deco_671_corner_up"},
        {{11, 5}, "deco_671_horizontal"},    {{12, 6}, "-deco_671_vertical"},
        {{10, 6}, "deco_671_corner_down"},   {{11, 7}, "deco_671_sea"},
        {{10, 0}, "-deco_611_end_top"},      {{11, 0}, "deco_611_edge_top"},
        {{12, 0}, "-deco_611_corner_top"},   {{12, 1}, "-deco_611_edge_vertical"},
        {{12, 2}, "-deco_611_end_bottom"}};
    for (const auto& [cell, sprite] : expected) EXPECT_EQ(Shown(map, cell), sprite);
}

TEST_F(Tiles, EachOpenDoorShowsItsSideAndAnObstacleInSceneryItsOwnPicture) {
    const MapData map = MapOf({"~~~~...", "~o~~TDT", "~~~~DTD", "....TDT"});
    EXPECT_EQ(Shown(map, {5, 1}), "townhall_door_top");
    EXPECT_EQ(Shown(map, {4, 2}), "townhall_door_left");
    EXPECT_EQ(Shown(map, {6, 2}), "townhall_door_right");
    EXPECT_EQ(Shown(map, {5, 3}), "townhall_door_bottom");
    EXPECT_EQ(Shown(map, {1, 1}), "obstacle_410_in_deco");
}

TEST_F(Tiles, TheViewLayersAMapAndRedrawsADestroyedObstacle) {
    MapData map = MapOf({"TTT.oBB", "TTD##BB", "TTT.^L.", "....LL."});
    auto& view = Scenes::Active().AddChild().Add<MapView>();
    view.Show(map, MapTileTheme::settlement);
    auto at = [&](const Ref<TileLayer>& layer, Vec2i cell) { return layer->GetTile(map.ArrCoordToTileCoord(cell)); };

    EXPECT_EQ(view.tilemapGround->TileCount(), 28u);
    EXPECT_EQ(view.tilemapMainBase->TileCount(), 5u);
    EXPECT_EQ(view.tilemapLandingZone->TileCount(), 4u);
    EXPECT_EQ(at(view.tilemap, {2, 1})->sprite.Key(), "tile/settlement/townhall_door_right");
    EXPECT_EQ(at(view.tilemap, {0, 1})->sprite.Key(), "tile/settlement/townhall");
    EXPECT_GT(at(view.tilemap, {6, 1})->frames.size(), 1u);
    // (6, 1) is the lower right cell of the 2x2 obstacle, and v grows upwards, so it shows the
    // quarter from (0.5, 0) to (1, 0.5).
    EXPECT_EQ(at(view.tilemap, {6, 1})->sprite->uvMax,
              Sprite("tile/settlement/obstacle_515").Part({{0.5f, 0}, {1, 0.5f}})->uvMax);

    map.DestroyAnObstacle({4, 0});
    // The view is told which cell to redraw; the obstacle's tile then goes, and the ground beneath
    // shows a hole.
    view.RefreshTile(map, {4, 0});
    EXPECT_EQ(at(view.tilemap, {4, 0}), nullptr);
    EXPECT_EQ(at(view.tilemapGround, {4, 0})->sprite.Key(), "tile/settlement/ground_hole");
}

TEST_F(Tiles, TheLandAroundAMapCarriesOnTheRoadsAndTheSceneryThatMeetItsEdges) {
    // A road leaves the top edge, a lake fills the top-left corner, one wall meets the top edge head on and another
    // runs along the bottom edge.
    const MapData map = MapOf({"~~..#.=.", "~~..#.=.", "TTT.#...", "TTD##...", "TTT.....", "...====."});
    auto& view = Scenes::Active().AddChild().Add<MapView>();
    view.Show(map, MapTileTheme::settlement);
    const MapSurroundings& around = *view.surroundings;
    auto shown = [&](Vec2i cell) {
        const TileData* tile = around.tilemapScenery->GetTile(map.ArrCoordToTileCoord(cell));
        return tile ? std::string(tile->sprite.Key()) : std::string();
    };

    // A CellBlock names its first and last cell, both included: 8 columns end at 7, 6 rows at 5.
    const CellBlock block = SurroundingsBlock(map.Bounds());
    EXPECT_EQ(block,
              (CellBlock{{-surroundingsDepth, -surroundingsDepth}, {7 + surroundingsDepth, 5 + surroundingsDepth}}));
    std::size_t bare = 0;
    for (Vec2i cell : block.Cells()) {
        const Vec2i coord = map.ArrCoordToTileCoord(cell);
        const bool onMap = view.tilemapGround->GetTile(coord), outside = around.tilemapGround->GetTile(coord);
        // Equal flags mean that both layers have ground here or neither has, so the count must
        // stay 0.
        bare += onMap == outside;
    }
    EXPECT_EQ(bare, 0u) << "cells with no ground, or with the map's and the surroundings' both";

    // The road continues from the first cell outside as far as the last one of the block.
    for (Vec2i cell : {Vec2i{4, -1}, {4, -surroundingsDepth}}) {
        EXPECT_EQ(shown(cell), "tile/settlement/path_straight");
        EXPECT_EQ(around.tilemapScenery->GetTile(map.ArrCoordToTileCoord(cell))->rotation, 0);
    }
    for (Vec2i cell : {Vec2i{0, -3}, {-2, 1}, {-3, -3}})
        EXPECT_THAT(shown(cell), testing::StartsWith("tile/settlement/deco_610_"));
    EXPECT_THAT(shown({6, -2}), testing::StartsWith("tile/settlement/deco_611_"));
    // These cells lie beside the road, below the wall that runs along the edge, right of the map,
    // left of the townhall and beside the lake.
    for (Vec2i cell : {Vec2i{3, -1}, {4, 6}, {3, 6}, {9, 3}, {-1, 3}, {2, -1}})
        EXPECT_EQ(shown(cell), "") << cell.x << "," << cell.y;

    view.Clear();
    EXPECT_EQ(around.tilemapGround->TileCount() + around.tilemapScenery->TileCount(), 0u);
}

TEST_F(Tiles, TheLandAroundAMapThinsOutIntoThePlainOnEverySide) {
    const MapData map = MapOf({"~~..#...", "~~..#...", "TTT.#...", "TTD##...", "TTT....."});
    auto& view = Scenes::Active().AddChild().Add<MapView>();
    view.Show(map, MapTileTheme::settlement);

    std::vector<Vec2> outwards;
    for (SpriteRenderer* piece : view.GetNode().GetAllInChildren<SpriteRenderer>()) {
        if (!piece->sprite.Key().ends_with("surroundings_rim")) continue;
        // The picture is whole at its right: that side faces away from the map.
        const Node& node = piece->GetNode();
        outwards.push_back(node.Position() - map.ArrToWorldPos({4, 2}));
        // The product exceeds 0.9 of the length only if the two directions differ by less than
        // about 26 degrees.
        EXPECT_GT(Dot(outwards.back(), Rotated({1, 0}, node.Rotation())), 0.9f * Length(outwards.back()));
    }
    EXPECT_EQ(outwards.size(), 4u);
}

TEST(MapSurroundings, TheBandThatThinsOutLiesAlongEachSideJustWithinTheDetailedLand) {
    const Rect block{{-18, -14}, {18, 13}};
    const std::array<RimPiece, 4> rim = RimWithin(block);
    const auto isInBand = [&](Vec2 point) {
        return std::ranges::any_of(rim, [&](const RimPiece& piece) { return piece.area.Contains(point); });
    };
    for (const RimPiece& piece : rim) {
        EXPECT_TRUE(block.Contains(piece.area.Center()));
        EXPECT_EQ(std::min(piece.area.Width(), piece.area.Height()), rimWidth);
        // Pieces facing up (90) or down (270) run the full 36 units of width, the others the full
        // 27 of height, so the bands overlap in the corners.
        EXPECT_EQ(std::max(piece.area.Width(), piece.area.Height()),
                  piece.outward == 90 || piece.outward == 270 ? block.Width() : block.Height());
    }
    for (Vec2 point : {Vec2{17.9f, 0}, {0, 12.9f}, {-17.9f, 0}, {0, -13.9f}, {-17.9f, 12.9f}, {17.9f, -13.9f}})
        EXPECT_TRUE(isInBand(point)) << point.x << "," << point.y;
    // The last two points lie just 0.1 past the inner edge of the bands.
    for (Vec2 point : {Vec2{0, 0}, {18 - rimWidth - 0.1f, 13 - rimWidth - 0.1f}, {-18 + rimWidth + 0.1f, 0}})
        EXPECT_FALSE(isInBand(point)) << point.x << "," << point.y;
}

TEST(MapSurroundings, APlainGoesOnFarBeyondTheDetailedLand) {
    const Rect block{{-18, -14}, {18, 13}};
    const std::array<Rect, 4> plain = PlainAround(block);
    for (const Rect& piece : plain) EXPECT_TRUE(piece.Intersection(block).IsEmpty());
    // Two points lie just half a unit outside the block, the others far out, even beyond its
    // corners.
    for (Vec2 point : {Vec2{0, 13.5f}, {0, -9000}, {-9000, 0}, {18.5f, 12.9f}, {9000, 9000}, {-9000, -9000}}) {
        EXPECT_TRUE(std::ranges::any_of(plain, [&](const Rect& piece) { return piece.Contains(point); }))
            << point.x << "," << point.y;
    }
}

TEST_F(Tiles, AThemesTilesAreLoadedByTheAssetManagerUnderTheThemesName) {
    AssetManager::LoadTileByType<MapTile>(MapTileTheme::arctic_outpost);
    AssetManager::LoadOverlayTile<OverlayTile>(MapTileTheme::arctic_outpost);
    // The load of an unknown theme throws, yet its handle is listed below as well.
    EXPECT_ANY_THROW(AssetManager::LoadTile<MapTile>("tile", "map-tile-moon"));
    std::vector<std::string> keys;
    for (const AssetHandle& handle : assets.assetGroup.Handles()) keys.push_back(handle.key);
    EXPECT_THAT(keys,
                testing::ElementsAre("tile/map-tile-arctic_outpost.asset",
                                     "tile/main-base/overlay-tile-arctic_outpost.asset", "tile/map-tile-moon.asset"));
}

TEST_F(Tiles, EveryThemeAndObstacleCodeHasItsArt) {
    std::vector<std::string> complaints;
    // Whatever is logged while the art loads is kept; the test ends by requiring that there was
    // nothing.
    Log::Listen([&](Log::Level, std::string_view line) { complaints.emplace_back(line); });
    for (MapTileTheme theme : enumValues<MapTileTheme>) {
        const MapTile tile = AssetManager::LoadTileByType<MapTile>(theme);
        const OverlayTile overlay = AssetManager::LoadOverlayTile<OverlayTile>(theme);
        EXPECT_GT(tile.sprGround.size(), 1u);
        EXPECT_EQ(tile.sprTownhallPath.size(), 4u) << EnumName(theme);
        for (const auto& picture : {tile.sprTownhall, tile.sprOverlapLandingZone, overlay.sprOverlapTownhall,
                                    overlay.sprOverlapLandingZone}) {
            EXPECT_FALSE(picture.sprites.empty()) << EnumName(theme);
        }
        EXPECT_TRUE(Sprite::Find(TileKey(theme, "turret_base")));
        for (int set : {0, 1}) {
            const MapDecoratorConfig scenery =
                LoadDecoratorArt(TileCode::DECORATOR + 10 * static_cast<int>(theme) + set);
            EXPECT_TRUE(scenery.decoTile && scenery.icon) << scenery.code;
        }
    }
    for (int code = TileCode::SMALL_OBSTACLE; code < TileCode::DECORATOR; ++code) {
        const ObjectIndex kind = GetObstacleFromTileType(code);
        const MapObstacleConfig art = LoadObstacleArt(code);
        const int side = art.Side();
        // Codes with no obstacle have a side of 0, big obstacles are two or three cells wide, and
        // the others one.
        EXPECT_TRUE(kind == ObjectIndex::none ? side == 0
                    : IsBigObstacle(kind)     ? side == 2 || side == 3
                                              : side == 1)
            << code;
        if (side == 1) EXPECT_EQ(art.pictureInDeco.sprites.size(), art.picture.sprites.size()) << code;
    }
    EXPECT_THAT(complaints, testing::IsEmpty());
}

}  // namespace
}  // namespace redoubt
