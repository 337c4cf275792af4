/*
 * Draws a map into four tile layers, one above the other, and the land around it. Show loads the
 * theme's art into a member, draws each cell with RefreshTile, lays the overlays on top and last
 * hands the same art to the surroundings. RefreshTile works from that member, so CreateTileMap
 * must have run first. Clear empties the layers but keeps the art.
 */
#include "map/tiles/map_view.h"

#include "engine/scene/node.h"
#include "framework/assets/asset_manager.h"
#include "map/model/map_data.h"

namespace redoubt {
namespace {

TileLayer& AddLayer(Node& parent, std::string name, int sortingOrder) {
    TileLayer& layer = parent.AddChild(std::move(name)).Add<TileLayer>();
    layer.sortingOrder = sortingOrder;
    return layer;
}

}  // namespace

void MapView::Awake() {
    tilemapGround = AddLayer(GetNode(), "tilemapGround", -40);
    tilemap = AddLayer(GetNode(), "tilemap", -30);
    tilemapLandingZone = AddLayer(GetNode(), "tilemapLandingZone", -20);
    tilemapMainBase = AddLayer(GetNode(), "tilemapMainBase", -10);
    surroundings = GetNode().AddChild("surroundings").Add<MapSurroundings>();
}

void MapView::Show(const MapData& map, MapTileTheme theme) {
    CreateTileMap(map, theme);
    CreateTileOverlay(map, theme);
    surroundings->Show(map, tile);
}

void MapView::CreateTileMap(const MapData& map, MapTileTheme theme) {
    tilemapGround->Clear();
    tilemap->Clear();
    tile = AssetManager::LoadTileByType<MapTile>(theme);
    for (Vec2i cell : map.Bounds().Cells()) RefreshTile(map, cell);
}

void MapView::CreateTileOverlay(const MapData& map, MapTileTheme theme) {
    tilemapLandingZone->Clear();
    tilemapMainBase->Clear();
    const OverlayTile overlay = AssetManager::LoadOverlayTile<OverlayTile>(theme);
    for (Vec2i cell : map.Bounds().Cells()) {
        TileData data = overlay.GetTileData(map, cell);
        // Only townhalls and landing zones get past this, so the choice below needs no third case.
        if (!data.sprite) continue;
        TileLayer& layer = map.FamilyAt(cell) == TileCode::BASE ? *tilemapMainBase : *tilemapLandingZone;
        layer.SetTile(map.ArrCoordToTileCoord(cell), std::move(data));
    }
}

void MapView::RefreshTile(const MapData& map, Vec2i cell) {
    const Vec2i coord = map.ArrCoordToTileCoord(cell);
    // Comes before the layers change, so that a cell that throws keeps what it showed.
    TileData data = tile.GetTileData(map, cell);
    // An earlier picture with clear parts would otherwise stay on top when the new one is opaque
    // and goes into the ground layer alone.
    tilemap->RemoveTile(coord);
    if (data.sprite && data.sprite->opaque) return tilemapGround->SetTile(coord, std::move(data));

    tilemapGround->SetTile(coord, tile.GetUnderlay(map, cell));
    if (data.sprite) tilemap->SetTile(coord, std::move(data));
}

void MapView::Clear() {
    for (const Ref<TileLayer>& layer : {tilemapGround, tilemap, tilemapLandingZone, tilemapMainBase}) layer->Clear();
    surroundings->Clear();
}

}  // namespace redoubt
