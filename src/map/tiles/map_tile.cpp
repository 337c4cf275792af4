/*
 * Chooses the picture for one cell of a map, from a theme's art or from the art filed under the
 * cell's own code. GetTileData switches on the family of that code and hands over to a helper,
 * which finds the part of the picture that falls on the cell and how it is turned. OverlayTile
 * does the same for the parts of townhalls and landing zones that lie overhead. Both structs are
 * put together by their Find, which first turns an asset key back into a theme.
 */
#include "map/tiles/map_tile.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/catalogue.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/assets/asset_manager.h"
#include "map/model/map_data.h"
#include "map/tiles/deco_tiles.h"
#include "map/tiles/tile_shapes.h"

namespace redoubt {
namespace {

// In frames a second, so a frame stands for two thirds of a second. The ground picture and the
// overlay of a landing zone share it, which keeps them at one pace.
constexpr float landingLightsAnimSpeed = 1.5f;

// Without variants in the theme the ground inside scenery stands in, so Pick never gets an empty
// list.
Sprite PlainGround(const MapTile& art, bool inDeco) {
    return inDeco || art.sprGround.empty() ? art.sprGroundInDeco : Random::Cosmetic().Pick(art.sprGround);
}

// Another code of the ground family gives a tile without a sprite, and MapView then shows the
// underlay alone.
TileData GroundTile(const MapTile& art, int code, bool inDeco) {
    if (code == TileCode::GROUND) return {.sprite = PlainGround(art, inDeco)};
    if (code == TileCode::GROUND_HOLE) return {.sprite = inDeco ? art.sprGroundHoleIndeco : art.sprGroundHole};
    return {};
}

TileData TownhallTile(const MapTile& art, const MapData& map, Vec2i cell) {
    const int index = GetIdxGetTownhallTile(map, cell);
    const bool isDoor = std::ranges::count(map.GetTownhallDoors(), cell) > 0;
    // The door cells are the middles of the sides, 1, 3, 5 and 7, which halve to the order of the doors.
    if (isDoor && !art.sprTownhallPath.empty()) return {.sprite = art.sprTownhallPath.at(index / 2)};
    return art.sprTownhall.Piece(index, Townhall::side);
}

TileData SmallObstacleTile(const MapData& map, Vec2i cell) {
    const MapObstacleConfig art = LoadObstacleArt(map.GetTileTypeByArrCoord(cell));
    return (map.IsInsideDecorator(cell) ? art.pictureInDeco : art.picture).Piece();
}

/// Top, left, right and bottom, or none unless the theme has all four.
std::vector<Sprite> LoadTownhallDoors(MapTileTheme theme) {
    std::vector<Sprite> doors;
    // All or nothing, since TownhallTile finds a door by its place in this list: with the left one
    // absent, the right one would slide from 2 to 1 and show on the left side.
    for (std::string_view side : {"top", "left", "right", "bottom"}) {
        if (const Sprite door = Sprite::Find(TileKey(theme, fmt::format("townhall_door_{}", side))))
            doors.push_back(door);
    }
    return doors.size() == 4 ? doors : std::vector<Sprite>{};
}

TileData BigObstacleTile(const MapData& map, Vec2i cell) {
    const MapBigObstacleData* square = map.GetBigObstacleContains(cell);
    if (!square) return {};
    // The width in cells sets how finely the picture is cut: with a width of 2, index 2 gets the
    // bottom left quarter.
    return LoadObstacleArt(map.GetTileTypeByArrCoord(cell)).picture.Piece(square->IndexOf(cell), square->size().x);
}

TileData DecoratorTile(const MapData& map, Vec2i cell) {
    const auto decoTile = LoadDecoratorArt(map.GetTileTypeByArrCoord(cell)).decoTile;
    // The rule sees the map only as a yes or no for a cell, without its code. The lambda holds the
    // map by reference and must not outlive this call.
    const SceneryMap scenery{map.Bounds(), [&map](Vec2i other) { return map.IsInsideDecorator(other); }};
    return decoTile ? decoTile->GetTile(scenery, cell) : TileData{};
}

/// The theme whose tiles the catalogue files under this key.
template <class KeyOf>
std::optional<MapTileTheme> ThemeFiledUnder(std::string_view key, KeyOf keyOf) {
    // Builds the key of one theme after another until one matches, so the key itself is never
    // parsed.
    const auto& themes = enumValues<MapTileTheme>;
    const auto found = std::ranges::find_if(themes, [&](MapTileTheme theme) { return keyOf(theme) == key; });
    return found != themes.end() ? std::optional(*found) : std::nullopt;
}

TileData LandingTile(const AnimSpriteTileConfig& picture, const MapData& map, Vec2i cell, std::string_view layerName) {
    const LandingPiece piece = GetIdxLandingZoneTile(map, cell);
    TileData tile = picture.Piece(piece.index, LandingZoneData::side);
    // Logged, not thrown: the tile goes back without a sprite and the rest of the map is still
    // drawn.
    if (!tile.sprite) Log::Error("[{}] Landing Zone missing sprite at idx: {}", layerName, piece.index);
    tile.rotation = piece.rotation;
    tile.flipX = piece.mirrored;
    return tile;
}

}  // namespace

TileData MapTile::GetTileData(const MapData& map, Vec2i cell) const {
    const int code = map.GetTileTypeByArrCoord(cell);
    switch (TileCode::Family(code)) {
        case TileCode::GROUND: return GroundTile(*this, code, map.IsInsideDecorator(cell));
        case TileCode::PATH: return GetPathTile(GetPathPiece(map, cell));
        case TileCode::BASE: return TownhallTile(*this, map, cell);
        case TileCode::SMALL_OBSTACLE: return SmallObstacleTile(map, cell);
        case TileCode::BIG_OBSTACLE: return BigObstacleTile(map, cell);
        case TileCode::DECORATOR: return DecoratorTile(map, cell);
        case TileCode::LANDING: return LandingTile(sprOverlapLandingZone, map, cell, "MAP TILE");
        default: return {};
    }
}

TileData MapTile::GetPathTile(PathPiece piece) const {
    // Indexed by the enum's value, so the order must stay that of PathShape.
    const Sprite* byShape[] = {&sprPathStraight, &sprPathTurn, &sprPathJunction3, &sprPathJunction4};
    return {.sprite = *byShape[static_cast<int>(piece.shape)], .rotation = piece.rotation};
}

TileData MapTile::GetUnderlay(const MapData& map, Vec2i cell) const {
    // A cell that scenery encloses without being scenery itself, such as a small obstacle, gets
    // the ground for that place. A scenery cell gets plain ground behind its own picture.
    return {.sprite = PlainGround(*this, map.IsInsideDecorator(cell) && map.FamilyAt(cell) != TileCode::DECORATOR)};
}

TileData OverlayTile::GetTileData(const MapData& map, Vec2i cell) const {
    if (map.FamilyAt(cell) == TileCode::LANDING) return LandingTile(sprOverlapLandingZone, map, cell, "OVERLAY TILE");
    if (map.FamilyAt(cell) != TileCode::BASE) return {};

    const int index = GetIdxGetTownhallTile(map, cell);
    // On a 3x3 block the corners are 0, 2, 6 and 8, where neither column nor row is the middle
    // one. Index 5 has column 2 but row 1, so it is drawn, as is the centre, 4.
    const bool isCorner = index % Townhall::side != 1 && index / Townhall::side != 1;
    return isCorner ? TileData{} : sprOverlapTownhall.Piece(index, Townhall::side);
}

std::optional<MapTile> AssetSource<MapTile>::Find(std::string_view key) {
    const std::optional<MapTileTheme> theme = ThemeFiledUnder(key, AssetManager::TileKeyByType<MapTileTheme>);
    if (!theme) return std::nullopt;
    auto sprite = [theme = *theme](std::string_view name) { return Sprite(TileKey(theme, name)); };
    return MapTile{
        .sprGround = Catalogue::Frames(TileKey(*theme, "ground_")),
        .sprGroundInDeco = sprite("ground_in_deco"),
        .sprGroundHole = sprite("ground_hole"),
        .sprGroundHoleIndeco = sprite("ground_hole_in_deco"),
        .sprPathStraight = sprite("path_straight"),
        .sprPathTurn = sprite("path_turn"),
        .sprPathJunction3 = sprite("path_junction3"),
        .sprPathJunction4 = sprite("path_junction4"),
        .sprTownhall = LoadTilePicture(TileKey(*theme, "townhall")),
        .sprTownhallPath = LoadTownhallDoors(*theme),
        .sprOverlapLandingZone = LoadTilePicture(TileKey(*theme, "landing"), landingLightsAnimSpeed),
        .sprSurroundings = sprite("surroundings"),
        .sprSurroundingsRim = sprite("surroundings_rim"),
    };
}

// A picture that the theme lacks comes back empty, and its pieces have no sprite.
std::optional<OverlayTile> AssetSource<OverlayTile>::Find(std::string_view key) {
    const std::optional<MapTileTheme> theme = ThemeFiledUnder(key, AssetManager::OverlayTileKey<MapTileTheme>);
    if (!theme) return std::nullopt;
    return OverlayTile{
        .sprOverlapTownhall = LoadTilePicture(TileKey(*theme, "townhall_overlay")),
        .sprOverlapLandingZone = LoadTilePicture(TileKey(*theme, "landing_overlay"), landingLightsAnimSpeed),
    };
}

}  // namespace redoubt
