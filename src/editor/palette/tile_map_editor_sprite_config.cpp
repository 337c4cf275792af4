/*
 * Loads the editor's pictures for all themes once, in the constructor, and answers lookups from
 * two maps after that. One map holds the pictures by theme and code; the other holds the obstacle
 * and scenery codes that turned out to have a picture. Lookups of unknown keys return empty
 * entries, so callers need no check for null.
 */
#include "editor/palette/tile_map_editor_sprite_config.h"

#include <fmt/format.h>

#include "editor/palette/sub_tiles.h"
#include "engine/core/enum_names.h"
#include "map/model/townhall.h"
#include "map/tiles/tile_art.h"

namespace redoubt {
namespace {

TileMapEditorSpriteByCodeConfig LoadCode(MapTileTheme theme, int code) {
    const Sprite mark = Sprite::Find(fmt::format("editor/mark/{}", code));
    switch (TileCode::Family(code)) {
        case TileCode::GROUND: return {Sprite(TileKey(theme, "ground_1"))};
        case TileCode::PATH: return {Sprite(TileKey(theme, "path_junction4")), mark};
        case TileCode::BASE: return {Sprite(TileKey(theme, "townhall")), mark, Townhall::side};
        case TileCode::DECORATOR: return {LoadDecoratorArt(code).icon};
        case TileCode::LANDING: return {Sprite("editor/landing"), mark};
        default: break;
    }
    // What is left is taken for an obstacle, which brings its own side length and has no mark.
    const MapObstacleConfig obstacle = LoadObstacleArt(code);
    return {obstacle.picture.Piece().sprite, {}, obstacle.Side()};
}

}  // namespace

TileMapEditorSpriteConfig::TileMapEditorSpriteConfig() {
    for (MapTileTheme theme : enumValues<MapTileTheme>) {
        // Ground is added by hand because its family lists no codes.
        items[{theme, TileCode::GROUND}] = LoadCode(theme, TileCode::GROUND);
        for (int family : tileFamilies) {
            for (int code : GetListSubTile(family, theme)) items[{theme, code}] = LoadCode(theme, code);
        }
        // This must follow the loop above, since GetTile reads the entries that it stored. A code
        // without a picture stays in the first map but is left out here.
        for (int family : {TileCode::SMALL_OBSTACLE, TileCode::BIG_OBSTACLE, TileCode::DECORATOR}) {
            std::vector<int>& codes = codesByFamily[{theme, family}];
            for (int code : GetListSubTile(family, theme)) {
                if (GetTile(theme, code).sprite) codes.push_back(code);
            }
        }
    }
}

const TileMapEditorSpriteByCodeConfig& TileMapEditorSpriteConfig::GetTile(MapTileTheme theme, int id) const {
    const auto found = items.find({theme, id});
    // The shared empty entry has no sprites and a side of 1.
    return found == items.end() ? missing : found->second;
}

const std::vector<int>& TileMapEditorSpriteConfig::GetCodes(MapTileTheme theme, int family) const {
    // Static, because a reference to it is returned and must outlive the call.
    static const std::vector<int> none;
    const auto found = codesByFamily.find({theme, family});
    return found == codesByFamily.end() ? none : found->second;
}

int TileMapEditorSpriteConfig::GetTileArea(MapTileTheme theme, int id) const {
    const TileMapEditorSpriteByCodeConfig& tile = GetTile(theme, id);
    // An obstacle with side 3 covers 3 * 3 = 9 cells; one without a picture counts as 0.
    return TileCode::Family(id) == TileCode::BIG_OBSTACLE && tile.sprite ? tile.side * tile.side : 0;
}

}  // namespace redoubt
