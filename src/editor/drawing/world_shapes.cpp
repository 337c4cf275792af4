/*
 * Puts sprites, labels and straight strokes on a map, each as a new child node placed in its
 * parent's local space. A line is itself a world sprite, a thin white rectangle tinted with the
 * given colour.
 */
#include "editor/drawing/world_shapes.h"

#include "editor/drawing/drawing_order.h"
#include "engine/scene/node.h"

namespace redoubt {

SpriteRenderer& AddWorldSprite(Node& parent, Sprite sprite, Rect area, int order, Color color) {
    Node& node = parent.AddChild();
    node.SetLocalPosition(area.Center());
    SpriteRenderer& renderer = node.Add<SpriteRenderer>(std::move(sprite), 0, order);
    renderer.size = area.Size();
    renderer.color = color;
    return renderer;
}

TextRenderer& AddWorldLabel(Node& parent, std::string text, Vec2 position, Color color) {
    Node& node = parent.AddChild();
    node.SetLocalPosition(position);
    TextRenderer& label = node.Add<TextRenderer>();
    label.sortingOrder = DrawingOrder::markerLabels;
    label.paint.color = color;
    label.SetFormat({.size = 0.42f});
    label.SetText(std::move(text));
    return label;
}

void DrawLine(Node& parent, Vec2 from, Vec2 to, float lineWidth, int order, Color color) {
    // Min and Max let the ends come in either order. The half width gives a level line its
    // thickness: (0, 0) to (4, 0) at width 0.2 covers y from -0.1 to 0.1.
    AddWorldSprite(parent, Sprite::White(), Rect{Min(from, to), Max(from, to)}.Expanded(lineWidth / 2), order, color);
}

}  // namespace redoubt
