#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "config/enums/modes.h"
#include "map/model/tile_code.h"

namespace redoubt {

using TileCodes = std::vector<int>;

/// The base codes, in the palette's order.
inline constexpr std::array tileFamilies{TileCode::GROUND,         TileCode::PATH,         TileCode::BASE,
                                         TileCode::SMALL_OBSTACLE, TileCode::BIG_OBSTACLE, TileCode::DECORATOR,
                                         TileCode::LANDING};

/// The codes of a family that a theme offers, in the palette's order. Ground has none.
TileCodes GetListSubTile(int baseTile, MapTileTheme theme);
/// Those of several families, one after another.
TileCodes GetListSubTile(std::initializer_list<int> baseTiles, MapTileTheme theme);
/// The same codes as the palette sets them out: the paths in five groups, any other code by itself.
std::vector<TileCodes> GetSubTileGroups(int baseTile, MapTileTheme theme);

/// For the designer: "small", "big" ...
std::string TileFamilyCaption(int baseTile);
/// For the designer: "path, no exit up or left".
std::string DescribeTile(int code);

}  // namespace redoubt
