#pragma once

#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace redoubt {

class SpriteRenderer;
class TextRenderer;

/// The overlay's orders within the battle's foremost sorting layer, back to front.
enum class OverlayOrder { Bars = 100, Marks, Rewards, Arrows, ReadOuts };

/// A small gauge in the world. Hundreds may show at once, so it is one renderer and no canvas.
class WorldBar : public Renderer {
public:
    explicit WorldBar(float width) : width(width) {}
    Vec2 Size() const { return {width, 0.15f}; }
    void Draw(DrawList& list) override;

    float width;
    /// From 0 to 1.
    float value = 1;
    Color color;

private:
    Sprite track{"battle/mark/bar"};
    Sprite fill{"battle/mark/bar_fill"};
};

/// Each adds a child to a widget, at an offset in tiles.
WorldBar& AddOverlayBar(Node& widget, Vec2 offset, float width);
SpriteRenderer& AddOverlaySprite(Node& widget, std::string_view spriteKey, OverlayOrder order, Vec2 offset = {});
TextRenderer& AddOverlayText(Node& widget, OverlayOrder order, Vec2 offset);
/// For the developers; hidden at first. The circle is one tile across until its node is scaled.
TextRenderer& AddReadOut(Node& widget, Vec2 offset);
Node& AddColliderCircle(Node& widget);

}  // namespace redoubt
