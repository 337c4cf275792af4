#pragma once

#include <optional>

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

namespace redoubt {

/// Shows a sprite in the world with its pivot on the node.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite, int layer = 0, int order = 0);

    /// What the picture covers, in the node's own coordinates.
    Rect LocalBounds() const;
    void Draw(DrawList& list) override;

    Sprite sprite;
    Color color{1, 1, 1, 1};
    /// Mirrors about the pivot.
    bool flipX = false, flipY = false;
    /// In world units, instead of the sprite's own. A sliced sprite keeps its borders.
    std::optional<Vec2> size;
    float grayscale = 0;
    bool additive = false;
    /// Rolls the picture round within its bounds, in whole pictures: tracks, conveyors.
    Vec2 uvScroll{};
    /// A rim around the picture's shape, unless transparent.
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0.035f;
};

}  // namespace redoubt
