/*
 * Makes the parts that the floating widgets are put together from, and draws the life bar. Each
 * part is a child node with one component, placed at an offset from its widget. They all share one
 * sorting layer, and the order passed in decides which lies on top.
 */
#include "battle/overlay/overlay_parts.h"

#include "battle/combat/sorting_layers.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"

namespace redoubt {
namespace {

template <class T, class... Args>
T& AddPart(Node& widget, std::string name, OverlayOrder order, Vec2 offset, Args... args) {
    Node& node = widget.AddChild(std::move(name));
    node.SetLocalPosition(offset);
    T& part = node.Add<T>(args...);
    part.sortingLayer = SortingLayerGame::Vfx_above_overlay_base;
    part.sortingOrder = static_cast<int>(order);
    return part;
}

}  // namespace

void WorldBar::Draw(DrawList& list) {
    constexpr float rim = 0.032f;
    const Rect whole = Rect::Around({}, Size());
    Rect filled = whole.Expanded(-rim);
    // In a bar 1 wide the fill can run from -0.468 to 0.468, and a value of 0.5 ends it at 0. The
    // clamp keeps a value below 0, after a hit larger than the life left, from turning the fill
    // inside out.
    filled.max.x = Lerp(filled.min.x, filled.max.x, std::clamp(value, 0.f, 1.f));
    list.DrawSliced(track, whole, 1 / PixelsPerUnit);
    // At a value of 0 there is no width left, and only the track is drawn.
    if (!filled.IsEmpty()) list.DrawSliced(fill, filled, 1 / PixelsPerUnit, {.tint = color});
}

WorldBar& AddOverlayBar(Node& widget, Vec2 offset, float width) {
    return AddPart<WorldBar>(widget, "slider", OverlayOrder::Bars, offset, width);
}

SpriteRenderer& AddOverlaySprite(Node& widget, std::string_view spriteKey, OverlayOrder order, Vec2 offset) {
    return AddPart<SpriteRenderer>(widget, "img", order, offset, Sprite(spriteKey));
}

TextRenderer& AddOverlayText(Node& widget, OverlayOrder order, Vec2 offset) {
    return AddPart<TextRenderer>(widget, "txt", order, offset);
}

TextRenderer& AddReadOut(Node& widget, Vec2 offset) {
    TextRenderer& text = AddOverlayText(widget, OverlayOrder::ReadOuts, offset);
    text.SetFormat({.size = 0.19f});
    // Starts hidden and waits for its owner to turn it on.
    text.SetActive(false);
    return text;
}

Node& AddColliderCircle(Node& widget) {
    SpriteRenderer& circle = AddOverlaySprite(widget, "battle/mark/range", OverlayOrder::ReadOuts);
    // One unit wide, so that an owner can scale the node straight to a diameter.
    circle.size = {1, 1};
    circle.color = Color::Hex(0xff5af0);
    circle.SetActive(false);
    return circle.GetNode();
}

}  // namespace redoubt
