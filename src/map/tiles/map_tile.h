#pragma once

#include <vector>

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
};

/// A theme's art for the parts of townhalls and landing zones that cover what walks through them.
struct OverlayTile {
    /// No sprite for a cell with nothing overhead.
    TileData GetTileData(const MapData& map, Vec2i cell) const;

    AnimSpriteTileConfig sprOverlapTownhall;
    AnimSpriteTileConfig sprOverlapLandingZone;
};

MapTile LoadTileByType(MapTileTheme theme);
OverlayTile LoadOverlayTile(MapTileTheme theme);

}  // namespace redoubt
