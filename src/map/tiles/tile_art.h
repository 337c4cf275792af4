#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/modes.h"
#include "engine/render/tile_layer.h"

namespace redoubt {

class DecoTileBase;

/// A picture that may be animated and may cover several cells.
struct AnimSpriteTileConfig {
    /// One cell of the picture when it is laid over `side` by `side` cells, counted row by row from the top left.
    /// No sprite if there is no picture.
    TileData Piece(int index = 0, int side = 1) const;

    /// The still picture, and then any further frames.
    std::vector<Sprite> sprites;
    /// Frames a second.
    float animSpeed = 0;
};

struct MapObstacleConfig {
    /// The side of the square that it was drawn for: 1, 2 or 3.
    int Side() const;

    int code = 0;
    AnimSpriteTileConfig picture;
    /// A small obstacle's, where scenery encloses it.
    AnimSpriteTileConfig pictureInDeco;
};

struct MapDecoratorConfig {
    int code = 0;
    std::shared_ptr<const DecoTileBase> decoTile;
    /// Stands for the whole set.
    Sprite icon;
};

/// The key of one of a theme's pictures, such as "turret_base".
std::string TileKey(MapTileTheme theme, std::string_view name);

/// The art of a 4xx or 5xx code, from the theme that its tens name; without sprites for an unknown code.
MapObstacleConfig LoadObstacleArt(int code);
/// The same for a 6xx code; `decoTile` is null for an unknown one.
MapDecoratorConfig LoadDecoratorArt(int code);
/// The picture with this key, and its frames `<key>_2`, `<key>_3` ...
AnimSpriteTileConfig LoadTilePicture(const std::string& key, float animSpeed = 0);

}  // namespace redoubt
