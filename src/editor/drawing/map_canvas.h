#pragma once

#include "config/map_layout_config.h"
#include "engine/scene/component.h"

namespace redoubt {

class TileLayer;

/// A map as the editor shows it: its tiles and their marks, under grid lines, between numbered rows and columns.
class MapCanvas : public Component {
public:
    void Show(const MapLayoutConfigItem& map);
    /// The tiles alone, for a map whose size has not changed.
    void CreateTileMap(const MapLayoutConfigItem& map);
    /// Dims the whole map.
    void SetObscureMap(bool isObscured);

    Ref<TileLayer> tilemapGround, tilemap, tilemapMarks;

private:
    void Awake() override;
    void CreateTileMapGrid(const TileGrid& grid);
    void CreateMapObscure(const TileGrid& grid);
    void CreateCoordinateText(const TileGrid& grid);

    Ref<Node> lineParent, parentCoordinateText, mapObscure;
};

}  // namespace redoubt
