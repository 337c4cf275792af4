#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

namespace redoubt {

/// A ribbon through points of the node's space, plain or with a sprite repeated along it.
class LineRenderer : public Renderer {
public:
    /// How far a world point is from the line's middle, in the node's units; infinite without points.
    float DistanceTo(Vec2 world) const;
    /// Whether a world point lies on the ribbon.
    bool Contains(Vec2 world) const { return DistanceTo(world) <= width / 2; }

    void Draw(DrawList& list) override;

    std::vector<Vec2> points;
    float width = 0.1f;
    Color color{1, 1, 1, 1};
    bool additive = false;
    /// Its x runs along the line.
    Sprite sprite;
    /// The length of one repeat; zero keeps the sprite's proportions.
    float repeatLength = 0;
    /// In repeats. Lowering it moves the pattern towards the last point.
    float scroll = 0;
};

}  // namespace redoubt
