#pragma once

#include <vector>

#include "config/map_layout_config.h"
#include "engine/render/tile_layer.h"

namespace redoubt {

class TileMapEditorSpriteConfig;

/// The picture of each cell of a map in the making, row by row. Unlike the game's drawing it takes any grid at all.
/// Roads and scenery join their neighbours, and a complete townhall or big obstacle is shown whole; a cell of an
/// incomplete one shows it in miniature.
std::vector<TileData> JoinedTiles(const MapLayoutConfigItem& map, const TileMapEditorSpriteConfig& spriteCfg);

}  // namespace redoubt
