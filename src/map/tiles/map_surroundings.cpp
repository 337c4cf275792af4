#include "map/tiles/map_surroundings.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_layer.h"
#include "engine/scene/node.h"
#include "map/model/map_data.h"
#include "map/tiles/deco_tiles.h"
#include "map/tiles/map_tile.h"
#include "map/tiles/tile_art.h"
#include "map/tiles/tile_shapes.h"

namespace redoubt {
namespace {

constexpr Color outsideShade{0.84f, 0.84f, 0.84f, 1};
constexpr int plainOrder = -60, groundOrder = -50, sceneryOrder = -45, rimOrder = -42;
/// The middle of the plain's picture, clear of the texels that its neighbours in the atlas lend to its rim.
constexpr Rect plainPart{{0.25f, 0.25f}, {0.75f, 0.75f}};
/// The part of the rim's picture whose fade runs from clear to whole, clear of its neighbours' texels in the same way.
constexpr Rect rimPart{{0.1f, 0.25f}, {0.9f, 0.75f}};

Vec2i EdgeCellOf(const CellBlock& map, Vec2i cell) {
    return {std::clamp(cell.x, map.upperLeftCoord.x, map.lowerRightCoord.x),
            std::clamp(cell.y, map.upperLeftCoord.y, map.lowerRightCoord.y)};
}

/// Past which edges a cell lies: a step on each axis, towards it from its edge cell. Zero within the map.
Vec2i OutwardOf(const CellBlock& map, Vec2i cell) {
    const Vec2i beyond = cell - EdgeCellOf(map, cell);
    return {(beyond.x > 0) - (beyond.x < 0), (beyond.y > 0) - (beyond.y < 0)};
}

/// Past a single edge, not in a corner.
bool IsBesideAnEdge(Vec2i outward) {
    return (outward.x != 0) != (outward.y != 0);
}

/// The scenery of the map's edges, carried on outwards: each set stays in its lane, as wide as it meets the edge.
class CarriedScenery {
public:
    explicit CarriedScenery(const MapData& map) : map(map) {}

    /// `TileCode::NONE` for a cell that shows no scenery.
    int CodeAt(Vec2i cell) const {
        const CellBlock bounds = map.Bounds();
        const Vec2i edgeCell = EdgeCellOf(bounds, cell);
        const int code = map.GetTileTypeByArrCoord(edgeCell);
        if (TileCode::Family(code) != TileCode::DECORATOR) return TileCode::NONE;

        const Vec2i outward = OutwardOf(bounds, cell);
        if (outward == Vec2i{} || !IsLine(code)) return code;
        // A line goes on only where it meets the edge head on; along an edge it would widen into a wall of walls.
        const Vec2i along = outward.x != 0 ? CellStep::down : CellStep::right;
        const bool runsAlong =
            map.GetTileTypeByArrCoord(edgeCell + along) == code || map.GetTileTypeByArrCoord(edgeCell - along) == code;
        return IsBesideAnEdge(outward) && !runsAlong ? code : TileCode::NONE;
    }

    TileData TileAt(Vec2i cell, const CellBlock& surroundings) const {
        const int code = CodeAt(cell);
        const DecoTileBase* set = SetOf(code);
        if (!set) return {};
        const SceneryMap scenery{surroundings, [this, code](Vec2i other) { return CodeAt(other) == code; }};
        return set->GetTile(scenery, cell);
    }

private:
    const DecoTileBase* SetOf(int code) const {
        if (code == TileCode::NONE) return nullptr;
        auto [found, isNew] = sets.try_emplace(code);
        if (isNew) found->second = LoadDecoratorArt(code).decoTile;
        return found->second.get();
    }

    bool IsLine(int code) const {
        const DecoTileBase* set = SetOf(code);
        return set && set->IsLine();
    }

    const MapData& map;
    mutable std::map<int, std::shared_ptr<const DecoTileBase>> sets;
};

/// A road that leaves the map goes on straight.
TileData CarriedRoad(const MapData& map, const MapTile& art, Vec2i cell) {
    const Vec2i outward = OutwardOf(map.Bounds(), cell);
    const Vec2i edgeCell = EdgeCellOf(map.Bounds(), cell);
    if (!IsBesideAnEdge(outward) || map.FamilyAt(edgeCell) != TileCode::PATH) return {};
    const PathPiece piece = GetPathPiece(map, edgeCell);
    const PathPiece leaving = PathPieceJoining(outward.y != 0, outward.y != 0, outward.x != 0, outward.x != 0);
    return piece == leaving ? art.GetPathTile(piece) : TileData{};
}

TileLayer& AddLayer(Node& parent, std::string name, int order) {
    TileLayer& layer = parent.AddChild(std::move(name)).Add<TileLayer>();
    layer.sortingOrder = order;
    layer.color = outsideShade;
    return layer;
}

/// A flat picture over an area of the world, turned by some degrees about its middle, in the surroundings' shade.
void AddFlat(Node& parent, const Sprite& sprite, Vec2 center, Vec2 size, float degrees, int order) {
    Node& piece = parent.AddChild();
    piece.SetLocalPosition(center);
    piece.SetLocalRotation(degrees);
    auto& renderer = piece.Add<SpriteRenderer>(sprite, 0, order);
    renderer.size = size;
    renderer.color = outsideShade;
}

/// The part of the world that a block of the map's cells covers.
Rect WorldRectOf(const MapData& map, const CellBlock& block) {
    const Vec2 lowerLeft(map.ArrCoordToTileCoord({block.upperLeftCoord.x, block.lowerRightCoord.y}));
    return {lowerLeft, lowerLeft + Vec2(block.size())};
}

}  // namespace

CellBlock SurroundingsBlock(const CellBlock& map) {
    const Vec2i depth{surroundingsDepth, surroundingsDepth};
    return {map.upperLeftCoord - depth, map.lowerRightCoord + depth};
}

std::array<Rect, 4> PlainAround(const Rect& block) {
    const float left = block.min.x - plainReach, right = block.max.x + plainReach;
    return {Rect{{left, block.max.y}, {right, block.max.y + plainReach}},
            Rect{{left, block.min.y - plainReach}, {right, block.min.y}},
            Rect{{left, block.min.y}, {block.min.x, block.max.y}},
            Rect{{block.max.x, block.min.y}, {right, block.max.y}}};
}

std::array<RimPiece, 4> RimWithin(const Rect& block) {
    return {RimPiece{{{block.max.x - rimWidth, block.min.y}, block.max}, 0},
            RimPiece{{{block.min.x, block.max.y - rimWidth}, block.max}, 90},
            RimPiece{{block.min, {block.min.x + rimWidth, block.max.y}}, 180},
            RimPiece{{block.min, {block.max.x, block.min.y + rimWidth}}, 270}};
}

void MapSurroundings::Awake() {
    tilemapGround = AddLayer(GetNode(), "tilemapGround", groundOrder);
    tilemapScenery = AddLayer(GetNode(), "tilemapScenery", sceneryOrder);
    plain = GetNode().AddChild("plain");
}

void MapSurroundings::Show(const MapData& map, const MapTile& art) {
    Clear();
    const CellBlock bounds = map.Bounds();
    const CellBlock surroundings = SurroundingsBlock(bounds);
    const CarriedScenery scenery(map);
    for (Vec2i cell : surroundings.Cells()) {
        if (bounds.Contains(cell)) continue;
        const Vec2i coord = map.ArrCoordToTileCoord(cell);
        const Sprite ground = art.sprGround.empty() ? art.sprGroundInDeco : Random::Cosmetic().Pick(art.sprGround);
        tilemapGround->SetTile(coord, {.sprite = ground});
        if (TileData over = scenery.TileAt(cell, surroundings); over.sprite) {
            tilemapScenery->SetTile(coord, std::move(over));
        } else if (TileData road = CarriedRoad(map, art, cell); road.sprite) {
            tilemapScenery->SetTile(coord, std::move(road));
        }
    }

    if (!art.sprSurroundings) return;
    const Rect detailed = WorldRectOf(map, surroundings);
    for (const Rect& area : PlainAround(detailed)) {
        AddFlat(*plain, art.sprSurroundings.Part(plainPart), area.Center(), area.Size(), 0, plainOrder);
    }
    if (!art.sprSurroundingsRim) return;
    for (const RimPiece& piece : RimWithin(detailed)) {
        // The picture thickens along its own x, which the turn points outwards.
        const bool isTopOrBottom = piece.outward == 90 || piece.outward == 270;
        const float length = isTopOrBottom ? piece.area.Width() : piece.area.Height();
        AddFlat(*plain, art.sprSurroundingsRim.Part(rimPart), piece.area.Center(), {rimWidth, length}, piece.outward,
                rimOrder);
    }
}

void MapSurroundings::Clear() {
    tilemapGround->Clear();
    tilemapScenery->Clear();
    plain->DestroyChildren();
}

}  // namespace redoubt
