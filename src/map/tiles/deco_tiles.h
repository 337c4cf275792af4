#pragma once

#include <functional>
#include <string>

#include "engine/render/tile_layer.h"
#include "map/model/cell_block.h"

namespace redoubt {

/// All that scenery needs to know of a map.
struct SceneryMap {
    CellBlock bounds;
    /// Asked only about cells within the bounds.
    std::function<bool(Vec2i)> isDecorated;
};

/// A set of scenery: a few sprites, and a rule that picks and mirrors one by looking at a cell's neighbours.
/// A set is made from the start that its sprites' keys share. The art guide shows the shapes that each rule suits.
class DecoTileBase {
public:
    virtual ~DecoTileBase() = default;
    virtual TileData GetTile(const SceneryMap& map, Vec2i cell) const = 0;
    /// One cell thick, rather than a patch of any width.
    virtual bool IsLine() const { return false; }
};

/// A patch with a rim all round.
class DecoTileThemeDesert_bump final : public DecoTileBase {
public:
    explicit DecoTileThemeDesert_bump(const std::string& prefix);
    TileData GetTile(const SceneryMap& map, Vec2i cell) const override;

private:
    Sprite sprSoil, sprEdgeTop, sprEdgeBottom, sprEdgeVertical;
    Sprite sprCornerConvexTop, sprCornerConvexBottom, sprCornerConcaveTop, sprCornerConcaveBottom;
};

/// A shore, with a rim above and at the sides.
class DecoTileThemeForest_cliff final : public DecoTileBase {
public:
    explicit DecoTileThemeForest_cliff(const std::string& prefix);
    TileData GetTile(const SceneryMap& map, Vec2i cell) const override;

private:
    Sprite sprCornerUp, sprCornerDown, sprMiddleHorizontal, sprMiddleVertical, sprSea;
};

/// A line one cell thick.
class DecoTileThemeForest_wall final : public DecoTileBase {
public:
    explicit DecoTileThemeForest_wall(const std::string& prefix);
    TileData GetTile(const SceneryMap& map, Vec2i cell) const override;
    bool IsLine() const override { return true; }

private:
    Sprite sprEdgeTop, sprEdgeBottom, sprEdgeVertical, sprCornerTop, sprCornerBottom, sprEndTop, sprEndBottom;
};

}  // namespace redoubt
