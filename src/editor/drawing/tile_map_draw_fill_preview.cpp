/*
 * Draws the outline of a tile rectangle as four lines below its own node, replacing the outline
 * drawn before.
 */
#include "editor/drawing/tile_map_draw_fill_preview.h"

#include "editor/drawing/drawing_order.h"
#include "editor/drawing/world_shapes.h"
#include "engine/scene/node.h"
#include "widgets/kit/theme.h"

namespace redoubt {

void TileMapDrawFillPreview::Draw(Vec2i begin, Vec2i end) {
    constexpr float lineWidth = 0.1f;
    // A tile reaches one unit beyond its coordinate, hence the added {1, 1}: tiles {5, 2} and {3,
    // 4} give an outline from {3, 2} to {6, 5}.
    const Vec2 low = Min(Vec2(begin), Vec2(end)), high = Max(Vec2(begin), Vec2(end)) + Vec2{1, 1};

    Dispose();
    // The path starts and ends at low, and each corner becomes the start of the next line.
    for (Vec2 from = low; Vec2 corner : {Vec2{low.x, high.y}, high, Vec2{high.x, low.y}, low}) {
        DrawLine(GetNode(), std::exchange(from, corner), corner, lineWidth, DrawingOrder::fillPreview, Theme::gold);
    }
}

void TileMapDrawFillPreview::Dispose() {
    GetNode().DestroyChildren();
}

}  // namespace redoubt
