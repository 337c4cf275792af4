/*
 * Picks the sprite for a scenery cell, and whether to mirror it, from which neighbours belong to
 * the same scenery. Each set asks a short-lived `Surroundings` about the cell and tests the cases
 * from special to general, so a later return relies on the earlier ones having failed. The patch
 * sets count cells beyond the edge as scenery, while the wall does not.
 */
#include "map/tiles/deco_tiles.h"

#include <vector>

#include "map/model/tile_code.h"

namespace redoubt {
namespace {

using CellStep::down, CellStep::left, CellStep::right, CellStep::up;

/// What lies around a cell. Its questions take the step to a neighbour.
struct Surroundings {
    bool IsOutMap(Vec2i step) const { return !map.bounds.Contains(cell + step); }
    // The bounds test comes first because `isDecorated` may only be asked about cells within them.
    bool IsDecoTile(Vec2i step) const { return !IsOutMap(step) && map.isDecorated(cell + step); }
    /// Scenery goes on beyond the map's edge.
    bool IsSolid(Vec2i step) const { return IsOutMap(step) || IsDecoTile(step); }

    /// The steps to those of the eight neighbours that are not solid.
    std::vector<Vec2i> Gaps() const {
        // The ring of a three by three block about zero is the eight steps to the neighbours.
        std::vector<Vec2i> gaps = CellBlock{{-1, -1}, {1, 1}}.Ring();
        std::erase_if(gaps, [this](Vec2i step) { return IsSolid(step); });
        return gaps;
    }

    const SceneryMap& map;
    Vec2i cell;
};

TileData Show(const Sprite& sprite, bool mirrored = false) {
    return {.sprite = sprite, .flipX = mirrored};
}

}  // namespace

// The names are joined on as they are, so any separator must be part of `prefix`.
DecoTileThemeDesert_bump::DecoTileThemeDesert_bump(const std::string& prefix)
    : sprSoil(prefix + "soil"),
      sprEdgeTop(prefix + "edge_top"),
      sprEdgeBottom(prefix + "edge_bottom"),
      sprEdgeVertical(prefix + "edge_vertical"),
      sprCornerConvexTop(prefix + "convex_top"),
      sprCornerConvexBottom(prefix + "convex_bottom"),
      sprCornerConcaveTop(prefix + "concave_top"),
      sprCornerConcaveBottom(prefix + "concave_bottom") {}

TileData DecoTileThemeDesert_bump::GetTile(const SceneryMap& map, Vec2i cell) const {
    const Surroundings around{map, cell};
    const std::vector<Vec2i> gaps = around.Gaps();
    if (gaps.empty()) return Show(sprSoil);
    // A single diagonal gap is an inner corner: a gap up and to the left shows
    // sprCornerConcaveTop, mirrored.
    if (const Vec2i gap = gaps.front(); gaps.size() == 1 && gap.x != 0 && gap.y != 0) {
        return Show(gap.y == up.y ? sprCornerConcaveTop : sprCornerConcaveBottom, gap.x == left.x);
    }

    const bool mirrored = !around.IsSolid(left);
    if (around.IsSolid(up) && around.IsSolid(down)) return Show(sprEdgeVertical, mirrored);
    // Up and down are not both solid here, so a solid cell below means that the gap is above.
    if (around.IsSolid(left) && around.IsSolid(right)) return Show(around.IsSolid(down) ? sprEdgeTop : sprEdgeBottom);
    return Show(around.IsSolid(up) ? sprCornerConvexBottom : sprCornerConvexTop, mirrored);
}

DecoTileThemeForest_cliff::DecoTileThemeForest_cliff(const std::string& prefix)
    : sprCornerUp(prefix + "corner_up"),
      sprCornerDown(prefix + "corner_down"),
      sprMiddleHorizontal(prefix + "horizontal"),
      sprMiddleVertical(prefix + "vertical"),
      sprSea(prefix + "sea") {}

TileData DecoTileThemeForest_cliff::GetTile(const SceneryMap& map, Vec2i cell) const {
    const Surroundings around{map, cell};
    const std::size_t gaps = around.Gaps().size();
    if (gaps == 0) return Show(sprSea);
    // Mirrored unless the one gap is the upper left neighbour.
    if (gaps == 1) return Show(sprCornerDown, around.IsSolid(up + left));

    // The opposite of the desert set: here a solid left side mirrors the sprite.
    const bool mirrored = around.IsSolid(left);
    if (around.IsSolid(up) && around.IsSolid(down)) return Show(sprMiddleVertical, mirrored);
    if (around.IsSolid(left) && around.IsSolid(right)) return Show(sprMiddleHorizontal);
    return Show(sprCornerUp, mirrored);
}

DecoTileThemeForest_wall::DecoTileThemeForest_wall(const std::string& prefix)
    : sprEdgeTop(prefix + "edge_top"),
      sprEdgeBottom(prefix + "edge_bottom"),
      sprEdgeVertical(prefix + "edge_vertical"),
      sprCornerTop(prefix + "corner_top"),
      sprCornerBottom(prefix + "corner_bottom"),
      sprEndTop(prefix + "end_top"),
      sprEndBottom(prefix + "end_bottom") {}

TileData DecoTileThemeForest_wall::GetTile(const SceneryMap& map, Vec2i cell) const {
    // These ask IsDecoTile, not IsSolid, so a wall that reaches the edge has no neighbour beyond
    // it.
    const Surroundings around{map, cell};
    const bool above = around.IsDecoTile(up), below = around.IsDecoTile(down);
    const bool toLeft = around.IsDecoTile(left), toRight = around.IsDecoTile(right);
    // With one neighbour the wall stops here. At the left or right edge it shows a plain edge
    // piece; elsewhere it gets an end piece, mirrored unless the neighbour is on the left.
    if (above + below + toLeft + toRight == 1) {
        if (around.IsOutMap(left) || around.IsOutMap(right)) return Show(sprEdgeTop);
        return Show(around.IsOutMap(up) ? sprEndTop : sprEndBottom, !toLeft);
    }

    const bool mirrored = !around.IsOutMap(left);
    if (above && below) return Show(sprEdgeVertical, mirrored);
    if (toLeft && toRight) return Show(around.IsOutMap(up) ? sprEdgeTop : sprEdgeBottom);
    // What remains is a bend with one vertical and one horizontal neighbour, or a lone cell, which
    // gets sprCornerTop.
    return Show(above ? sprCornerBottom : sprCornerTop, mirrored);
}

}  // namespace redoubt
