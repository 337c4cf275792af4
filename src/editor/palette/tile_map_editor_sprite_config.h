#pragma once

#include <map>
#include <vector>

#include "config/enums/modes.h"
#include "engine/assets/sprite.h"

namespace redoubt {

/// How the editor shows one tile code, over its theme's ground.
struct TileMapEditorSpriteByCodeConfig {
    /// All of the thing, also where that covers several cells.
    Sprite sprite;
    /// Drawn on top, for what the game itself does not show: steering, a door, a gate.
    Sprite mark;
    /// Of the square of cells that `sprite` is drawn for.
    int side = 1;
};

/// The editor's pictures for the codes that each theme's palette offers.
class TileMapEditorSpriteConfig {
public:
    TileMapEditorSpriteConfig();

    /// Without sprites for a code that the theme lacks.
    const TileMapEditorSpriteByCodeConfig& GetTile(MapTileTheme theme, int id) const;
    const Sprite& GetSprite(MapTileTheme theme, int id) const { return GetTile(theme, id).sprite; }
    /// The cells that one big obstacle covers; 0 for any other code.
    int GetTileArea(MapTileTheme theme, int id) const;
    /// The codes of a theme's small obstacles, big obstacles or decorators that have pictures here, in palette order;
    /// none for another family.
    const std::vector<int>& GetCodes(MapTileTheme theme, int family) const;

private:
    std::map<std::pair<MapTileTheme, int>, TileMapEditorSpriteByCodeConfig> items;
    std::map<std::pair<MapTileTheme, int>, std::vector<int>> codesByFamily;
    TileMapEditorSpriteByCodeConfig missing;
};

}  // namespace redoubt
