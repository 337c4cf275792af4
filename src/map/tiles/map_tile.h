#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/assets/asset_group.h"
#include "map/tiles/tile_art.h"

namespace redoubt {

class MapData;
struct PathPiece;

/// A theme's art for everything that lies under the units, and the choice among it for each cell of a map.
/// Obstacles and scenery belong to their code rather than to the theme, and are looked up by it.
struct MapTile {
    /// Plain ground is a random variant each time. Throws for a cell that makes no sense where it is, such as a path
    /// that joins nothing.
    TileData GetTileData(const MapData& map, Vec2i cell) const;
    TileData GetPathTile(PathPiece piece) const;
    /// The ground that shows through a cell's picture.
    TileData GetUnderlay(const MapData& map, Vec2i cell) const;

    std::vector<Sprite> sprGround;
    Sprite sprGroundInDeco, sprGroundHole, sprGroundHoleIndeco;
    Sprite sprPathStraight, sprPathTurn, sprPathJunction3, sprPathJunction4;
    /// With every door shut.
    AnimSpriteTileConfig sprTownhall;
    /// The door cells, open: top, left, right and bottom. Where there are none, the doors stay shut.
    std::vector<Sprite> sprTownhallPath;
    /// Room for a townhall drawn from the side or the back. No theme has these, and no rule picks them.
    AnimSpriteTileConfig sprTownhallSide, sprTownhallUpsideDown;
    AnimSpriteTileConfig sprOverlapLandingZone;
    /// The plain colour of the ground, for the land far around a map.
    Sprite sprSurroundings;
    /// The same colour, clear at the left and whole at the right, for the band where the land thins out into it.
    Sprite sprSurroundingsRim;
};

/// A theme's art for the parts of townhalls and landing zones that cover what walks through them.
struct OverlayTile {
    /// No sprite for a cell with nothing overhead.
    TileData GetTileData(const MapData& map, Vec2i cell) const;

    AnimSpriteTileConfig sprOverlapTownhall;
    AnimSpriteTileConfig sprOverlapLandingZone;
};

/// A theme's tiles are assembled from its pictures: "tile/map-tile-<theme>.asset" is its `MapTile`.
template <>
struct AssetSource<MapTile> {
    static std::optional<MapTile> Find(std::string_view key);
};

/// "tile/main-base/overlay-tile-<theme>.asset" is its `OverlayTile`.
template <>
struct AssetSource<OverlayTile> {
    static std::optional<OverlayTile> Find(std::string_view key);
};

}  // namespace redoubt
