#include "map/tiles/map_tile.h"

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

constexpr float landingLightsAnimSpeed = 1.5f;

Sprite PlainGround(const MapTile& art, bool inDeco) {
    return inDeco || art.sprGround.empty() ? art.sprGroundInDeco : Random::Cosmetic().Pick(art.sprGround);
}

TileData GroundTile(const MapTile& art, int code, bool inDeco) {
    if (code == TileCode::GROUND) return {.sprite = PlainGround(art, inDeco)};
    if (code == TileCode::GROUND_HOLE) return {.sprite = inDeco ? art.sprGroundHoleIndeco : art.sprGroundHole};
    return {};
}

TileData TownhallTile(const MapTile& art, const MapData& map, Vec2i cell) {
    const bool isOpen = !art.sprTownhallPath.sprites.empty() && std::ranges::count(map.GetTownhallDoors(), cell) > 0;
    return (isOpen ? art.sprTownhallPath : art.sprTownhall).Piece(GetIdxGetTownhallTile(map, cell), Townhall::side);
}

TileData BigObstacleTile(const MapData& map, Vec2i cell) {
    const MapBigObstacleData* square = map.GetBigObstacleContains(cell);
    if (!square) return {};
    return LoadObstacleArt(map.GetTileTypeByArrCoord(cell)).picture.Piece(square->IndexOf(cell), square->size().x);
}

TileData DecoratorTile(const MapData& map, Vec2i cell) {
    const auto decoTile = LoadDecoratorArt(map.GetTileTypeByArrCoord(cell)).decoTile;
    const SceneryMap scenery{map.Bounds(), [&map](Vec2i other) { return map.IsInsideDecorator(other); }};
    return decoTile ? decoTile->GetTile(scenery, cell) : TileData{};
}

/// The theme whose tiles the catalogue files under this key.
template <class KeyOf>
std::optional<MapTileTheme> ThemeFiledUnder(std::string_view key, KeyOf keyOf) {
    const auto& themes = enumValues<MapTileTheme>;
    const auto found = std::ranges::find_if(themes, [&](MapTileTheme theme) { return keyOf(theme) == key; });
    return found != themes.end() ? std::optional(*found) : std::nullopt;
}

TileData LandingTile(const AnimSpriteTileConfig& picture, const MapData& map, Vec2i cell, std::string_view layerName) {
    const LandingPiece piece = GetIdxLandingZoneTile(map, cell);
    TileData tile = picture.Piece(piece.index, LandingZoneData::side);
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
        case TileCode::SMALL_OBSTACLE: return LoadObstacleArt(code).picture.Piece();
        case TileCode::BIG_OBSTACLE: return BigObstacleTile(map, cell);
        case TileCode::DECORATOR: return DecoratorTile(map, cell);
        case TileCode::LANDING: return LandingTile(sprOverlapLandingZone, map, cell, "MAP TILE");
        default: return {};
    }
}

TileData MapTile::GetPathTile(PathPiece piece) const {
    const Sprite* byShape[] = {&sprPathStraight, &sprPathTurn, &sprPathJunction3, &sprPathJunction4};
    return {.sprite = *byShape[static_cast<int>(piece.shape)], .rotation = piece.rotation};
}

TileData MapTile::GetUnderlay(const MapData& map, Vec2i cell) const {
    return {.sprite = PlainGround(*this, map.IsInsideDecorator(cell) && map.FamilyAt(cell) != TileCode::DECORATOR)};
}

TileData OverlayTile::GetTileData(const MapData& map, Vec2i cell) const {
    if (map.FamilyAt(cell) == TileCode::LANDING) return LandingTile(sprOverlapLandingZone, map, cell, "OVERLAY TILE");
    if (map.FamilyAt(cell) != TileCode::BASE) return {};

    const int index = GetIdxGetTownhallTile(map, cell);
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
        .sprTownhallPath = LoadTilePicture(TileKey(*theme, "townhall_open")),
        .sprOverlapLandingZone = LoadTilePicture(TileKey(*theme, "landing"), landingLightsAnimSpeed),
    };
}

std::optional<OverlayTile> AssetSource<OverlayTile>::Find(std::string_view key) {
    const std::optional<MapTileTheme> theme = ThemeFiledUnder(key, AssetManager::OverlayTileKey<MapTileTheme>);
    if (!theme) return std::nullopt;
    return OverlayTile{
        .sprOverlapTownhall = LoadTilePicture(TileKey(*theme, "townhall_overlay")),
        .sprOverlapLandingZone = LoadTilePicture(TileKey(*theme, "landing_overlay"), landingLightsAnimSpeed),
    };
}

}  // namespace redoubt
