/*
 * Draws a sprite around the node's origin, with optional mirroring, rim and scrolling. The same
 * rectangle and mirror serve both `LocalBounds` and `Draw`, so the bounds match the picture
 * without its rim.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace redoubt {
namespace {

constexpr int outlineCopies = 8;

// Places the pivot at the origin: a size of 2 by 1 with pivot (0.5, 0.5) spans (-1, -0.5) to (1,
// 0.5). Without a sprite the rectangle is empty.
Rect AroundPivot(const SpriteRenderer& renderer) {
    if (!renderer.sprite) return {};
    const Vec2 size = renderer.size.value_or(renderer.sprite.WorldSize());
    const Vec2 corner = -size * renderer.sprite->pivot;
    return {corner, corner + size};
}

Affine Mirror(const SpriteRenderer& renderer) {
    return {{renderer.flipX ? -1.f : 1.f, 0}, {0, renderer.flipY ? -1.f : 1.f}};
}

}  // namespace

SpriteRenderer::SpriteRenderer(Sprite sprite, int layer, int order) : sprite(std::move(sprite)) {
    sortingLayer = layer;
    sortingOrder = order;
}

Rect SpriteRenderer::LocalBounds() const {
    return Mirror(*this).Bounds(AroundPivot(*this));
}

void SpriteRenderer::Draw(DrawList& list) {
    // The mirror stands on the right, so it acts in the node's own space, before the node turns or
    // moves the picture.
    if (flipX || flipY) list.SetTransform(GetNode().WorldTransform() * Mirror(*this));
    const Rect rect = AroundPivot(*this);

    // Copies shifted in steps of 45 degrees go down first; the picture then covers their middle
    // and leaves the rim showing.
    for (int copy = 0; outlineColor.a > 0 && copy < outlineCopies; ++copy) {
        const Vec2 offset = Direction(360.f * copy / outlineCopies) * outlineWidth;
        list.DrawSliced(sprite, {rect.min + offset, rect.max + offset}, 1 / PixelsPerUnit,
                        {.tint = outlineColor, .silhouette = true});
    }

    const Paint paint{.tint = color, .grayscale = grayscale, .additive = additive};
    if (uvScroll != Vec2{}) {
        list.DrawTiled(sprite, rect, {1, 1}, uvScroll, paint);
    } else {
        list.DrawSliced(sprite, rect, 1 / PixelsPerUnit, paint);
    }
}

}  // namespace redoubt
