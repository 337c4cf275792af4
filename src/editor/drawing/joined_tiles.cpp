/*
 * Works out one picture for each cell of a grid, in the order of the grid's cells. Joiner goes
 * through the cells once: a picture that spans several cells is laid over its whole square if the
 * square is complete, and what remains is drawn cell by cell, with roads and scenery looking at
 * their neighbours. The vector of results also serves as the record of which cells are already
 * covered. Cells whose code has no sprite keep an empty entry.
 */
#include "editor/drawing/joined_tiles.h"

#include <algorithm>

#include "editor/palette/tile_map_editor_sprite_config.h"
#include "framework/assets/asset_manager.h"
#include "map/model/cell_block.h"
#include "map/model/tile_code.h"
#include "map/routes/path_codes.h"
#include "map/tiles/deco_tiles.h"
#include "map/tiles/map_tile.h"
#include "map/tiles/tile_shapes.h"

namespace redoubt {
namespace {

class Joiner {
public:
    Joiner(const MapLayoutConfigItem& map, const TileMapEditorSpriteConfig& spriteCfg)
        : map(map),
          spriteCfg(spriteCfg),
          art(AssetManager::LoadTileByType<MapTile>(map.theme)),
          tiles(bounds.Cells().size()) {}

    std::vector<TileData> Join() && {
        for (Vec2i cell : bounds.Cells()) {
            const TileMapEditorSpriteByCodeConfig& look = spriteCfg.GetTile(map.theme, CodeAt(cell));
            // A cell that has a picture by now belongs to a square laid from an earlier corner and
            // must not start another. This relies on going row by row, which meets the top left
            // cell of a square first.
            if (!look.sprite || TileAt(cell).sprite) continue;
            if (look.side == 1 || !LayWhole(look, cell)) TileAt(cell) = Single(look, cell);
        }
        return std::move(tiles);
    }

private:
    int CodeAt(Vec2i cell) const { return GetTileTypeByArrCoord(map.data, cell); }
    TileData& TileAt(Vec2i cell) { return tiles[bounds.IndexOf(cell)]; }

    bool LayWhole(const TileMapEditorSpriteByCodeConfig& look, Vec2i corner) {
        const CellBlock square = CellBlock::At(corner, {look.side, look.side});
        const auto isPart = [&](Vec2i cell) {
            // Sprites are compared, not codes, so different codes with one picture can complete a
            // square. The comparison comes before TileAt because a square begun in the last column
            // reaches past the map.
            return spriteCfg.GetSprite(map.theme, CodeAt(cell)).Key() == look.sprite.Key() && !TileAt(cell).sprite;
        };
        if (!std::ranges::all_of(square.Cells(), isPart)) return false;

        const AnimSpriteTileConfig picture{{look.sprite}};
        // The index within the square picks the piece: for side 2, the cell one to the right and
        // one down has index 3 and gets the last of four.
        for (Vec2i cell : square.Cells()) TileAt(cell) = picture.Piece(square.IndexOf(cell), look.side);
        return true;
    }

    TileData Single(const TileMapEditorSpriteByCodeConfig& look, Vec2i cell) {
        // A big object that is not complete ends here too, and each of its cells gets the whole
        // picture.
        if (IsPathTile(cell, map.data)) return Road(cell);
        return IsDecoratorTile(map.data, cell) ? Scenery(cell) : TileData{.sprite = look.sprite};
    }

    TileData Road(Vec2i cell) const {
        const auto joins = [&](Vec2i step) {
            const int next = CodeAt(cell + step);
            // The ban is looked up for this cell's own code, not for the neighbour's, so each of
            // two adjoining cells decides its own side.
            return !IsDirectionBanned(CodeAt(cell), step) &&
                   (IsPathTile(cell + step, map.data) || next == TileCode::BASE_DOOR || TileCode::IsGate(next));
        };
        return art.GetPathTile(PathPieceJoining(joins(CellStep::up), joins(CellStep::down), joins(CellStep::left),
                                                joins(CellStep::right)));
    }

    TileData Scenery(Vec2i cell) {
        const int code = CodeAt(cell);
        // The art is loaded at the first cell with this code and kept for the others.
        if (!scenery.contains(code)) scenery[code] = LoadDecoratorArt(code);
        // Scenery of any code counts as a neighbour here, not just that of the same code.
        const SceneryMap shape{bounds, [this](Vec2i other) { return IsDecoratorTile(map.data, other); }};
        return scenery[code].decoTile->GetTile(shape, cell);
    }

    const MapLayoutConfigItem& map;
    const TileMapEditorSpriteConfig& spriteCfg;
    // Members are initialised in the order of their declaration: this needs map above it, and
    // tiles, which takes its length from here, must stay below.
    const CellBlock bounds = BoundsOf(map.data);
    const MapTile art;
    std::map<int, MapDecoratorConfig> scenery;
    std::vector<TileData> tiles;
};

}  // namespace

std::vector<TileData> JoinedTiles(const MapLayoutConfigItem& map, const TileMapEditorSpriteConfig& spriteCfg) {
    return Joiner(map, spriteCfg).Join();
}

}  // namespace redoubt
