#pragma once

#include "engine/scene/component.h"
#include "map/tiles/map_surroundings.h"
#include "map/tiles/map_tile.h"

namespace redoubt {

/// A map on the screen, for the battle, the menu and the editor alike: `node.Add<MapView>().Show(map, theme)`.
/// It makes its layers as it wakes, all in sorting layer 0 below order 0; a battle lifts the two overlays above its
/// units. The land around the map comes with `Show` alone, so that a picture of the map shows the map only.
class MapView : public Component {
public:
    /// The steps below, and the map's surroundings. Each replaces what it drew before, and throws for a cell that
    /// cannot be drawn.
    void Show(const MapData& map, MapTileTheme theme);
    void CreateTileMap(const MapData& map, MapTileTheme theme);
    void CreateTileOverlay(const MapData& map, MapTileTheme theme);

    /// Draws a cell again after its code has changed.
    void RefreshTile(const MapData& map, Vec2i cell);
    void Clear();

    /// The opaque tiles, kept apart so that they are drawn in one go and without blending.
    Ref<TileLayer> tilemapGround;
    Ref<TileLayer> tilemap;
    Ref<TileLayer> tilemapLandingZone;
    Ref<TileLayer> tilemapMainBase;
    Ref<MapSurroundings> surroundings;

private:
    void Awake() override;

    MapTile tile;
};

}  // namespace redoubt
