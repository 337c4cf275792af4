#pragma once

#include <array>

#include "engine/scene/component.h"
#include "map/model/cell_block.h"

namespace redoubt {

class MapData;
class TileLayer;
struct MapTile;

/// How many cells past each edge of a map its surroundings are drawn in detail. That covers every move of the camera
/// that the game makes and the view that a player sees zoomed out to about twice the map; a plain goes on beyond.
inline constexpr int surroundingsDepth = 8;
/// How far past the detailed surroundings the plain reaches, in world units: a view that wide is over ten thousand
/// notches of the wheel away.
inline constexpr float plainReach = 10'000;

/// How wide the band is, in world units, over which the detailed surroundings thin out into the plain, so that no
/// straight edge shows where their ground, scenery and roads stop.
inline constexpr float rimWidth = 4;

/// One side of that band: where it lies, and the way out from the map, in degrees, along which it thickens.
struct RimPiece {
    Rect area;
    float outward = 0;
};

/// The block of cells that a map and its detailed surroundings fill together.
CellBlock SurroundingsBlock(const CellBlock& map);
/// The four rectangles of plain around a block of the world: above, below, to the left and to the right.
std::array<Rect, 4> PlainAround(const Rect& block);
/// The band just within a block of the world, on its right, top, left and bottom sides. The sides meet in the corners.
std::array<RimPiece, 4> RimWithin(const Rect& block);

/// The land around a map, so that a view that reaches past the map's edges shows more of its theme and never the empty
/// world: the theme's ground, with the scenery and the roads that meet an edge carried on outwards, thinning out into
/// a plain of the ground's colour. A shade darker than the map, which stays the one place to play. Made once a map.
class MapSurroundings : public Component {
public:
    void Show(const MapData& map, const MapTile& art);
    void Clear();

    Ref<TileLayer> tilemapGround;
    /// The scenery and the roads over that ground.
    Ref<TileLayer> tilemapScenery;

private:
    void Awake() override;

    Ref<Node> plain;
};

}  // namespace redoubt
