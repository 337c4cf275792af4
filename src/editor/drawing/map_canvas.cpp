/*
 * Draws a map in three tile layers, for ground, tiles and marks, and puts grid lines, row and
 * column numbers and a dimming cover around them. Show rebuilds all of it, while CreateTileMap
 * redoes the layers alone and is enough as long as the size stays the same. Each part clears what
 * it made before, so both can be called repeatedly. Awake must have run first, since it makes the
 * nodes that the others fill.
 */
#include "editor/drawing/map_canvas.h"

#include "editor/drawing/drawing_order.h"
#include "editor/drawing/joined_tiles.h"
#include "editor/drawing/world_shapes.h"
#include "editor/project/editor_coords.h"
#include "editor/project/tile_map_data_manager.h"
#include "engine/scene/node.h"
#include "map/model/cell_block.h"
#include "map/model/tile_code.h"
#include "widgets/kit/theme.h"

namespace redoubt {
namespace {

constexpr float lineWidth = 0.03f;
constexpr Color lineColor = Theme::ink.WithAlpha(0.4f);

TileLayer& AddTileLayer(Node& parent, std::string name, int order) {
    TileLayer& layer = parent.AddChild(std::move(name)).Add<TileLayer>();
    layer.sortingOrder = order;
    return layer;
}

}  // namespace

void MapCanvas::Awake() {
    tilemapGround = AddTileLayer(GetNode(), "tilemapGround", DrawingOrder::ground);
    tilemap = AddTileLayer(GetNode(), "tilemap", DrawingOrder::tiles);
    tilemapMarks = AddTileLayer(GetNode(), "tilemapMarks", DrawingOrder::marks);
    lineParent = GetNode().AddChild("lineParent");
    parentCoordinateText = GetNode().AddChild("parentCoordinateText");
    mapObscure = GetNode().AddChild("mapObscure");
    SetObscureMap(false);
}

void MapCanvas::Show(const MapLayoutConfigItem& map) {
    CreateTileMap(map);
    CreateTileMapGrid(map.data);
    CreateMapObscure(map.data);
    CreateCoordinateText(map.data);
}

void MapCanvas::CreateTileMap(const MapLayoutConfigItem& map) {
    // Cells without a sprite are skipped below, so without clearing they would keep the tile of
    // the map shown before.
    for (const Ref<TileLayer>& layer : {tilemapGround, tilemap, tilemapMarks}) layer->Clear();

    const TileMapEditorSpriteConfig& spriteCfg = Project().tileCfg;
    const std::vector<TileData> pictures = JoinedTiles(map, spriteCfg);
    const CellBlock bounds = BoundsOf(map.data);
    for (Vec2i cell : bounds.Cells()) {
        // The grid is addressed by row and then column, so y comes first.
        const int code = map.data.At(cell.y, cell.x);
        const TileMapEditorSpriteByCodeConfig& look = spriteCfg.GetTile(map.theme, code);
        // Layers use the editor's tile coordinates, the pictures the cell's index in the grid. The
        // two must not be mixed.
        const Vec2i tile = EditorTileOf(map.data, cell);
        if (!look.sprite) continue;
        // Ground lies beneath the other tiles as well, so it shows wherever their pictures are
        // transparent. A plain ground cell needs nothing on the layer above.
        tilemapGround->SetTile(tile, {.sprite = spriteCfg.GetSprite(map.theme, TileCode::GROUND)});
        if (code != TileCode::GROUND) tilemap->SetTile(tile, pictures[bounds.IndexOf(cell)]);
        if (look.mark) tilemapMarks->SetTile(tile, {.sprite = look.mark});
    }
}

void MapCanvas::CreateTileMapGrid(const TileGrid& grid) {
    lineParent->DestroyChildren();
    const auto [min, max] = EditorBoundsOf(grid);
    // One line more than there are rows closes the last one: with 3 rows and a top edge at y = 3
    // the lines lie at 3, 2, 1 and 0. A tile is one world unit wide and high.
    for (int row = 0; row <= grid.Rows(); ++row) {
        const float y = max.y - static_cast<float>(row);
        DrawLine(*lineParent, {min.x, y}, {max.x, y}, lineWidth, DrawingOrder::gridLines, lineColor);
    }
    for (int column = 0; column <= grid.Columns(); ++column) {
        const float x = min.x + static_cast<float>(column);
        DrawLine(*lineParent, {x, min.y}, {x, max.y}, lineWidth, DrawingOrder::gridLines, lineColor);
    }
}

void MapCanvas::CreateMapObscure(const TileGrid& grid) {
    // Just the cover sprite is replaced. Whether it shows is kept on the parent node, so a dimmed
    // map stays dimmed when it is shown again.
    mapObscure->DestroyChildren();
    AddWorldSprite(*mapObscure, Sprite::White(), EditorBoundsOf(grid), DrawingOrder::cover, Theme::dimmer);
}

void MapCanvas::CreateCoordinateText(const TileGrid& grid) {
    parentCoordinateText->DestroyChildren();
    const auto label = [&](int number, Vec2i cell) {
        AddWorldLabel(*parentCoordinateText, std::to_string(number), EditorCenterOf(grid, cell), Theme::mutedText);
    };
    for (int column = 0; column < grid.Columns(); ++column) {
        // Row -1 and the row after the last lie just outside the map, so each column has its
        // number at both ends. Numbers begin at 0, as the grid's indices do.
        for (int row : {grid.Rows(), -1}) label(column, {column, row});
    }
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int column : {-1, grid.Columns()}) label(row, {column, row});
    }
}

void MapCanvas::SetObscureMap(bool isObscured) {
    mapObscure->SetActive(isObscured);
}

}  // namespace redoubt
