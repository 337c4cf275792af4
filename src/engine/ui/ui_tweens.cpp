/*
 * Builds tweens towards a target value, bound to the component they change.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"

namespace redoubt {

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 position, float duration) {
    // The anchored position is computed from the node's position, not stored, so it needs a getter
    // and a setter. If the anchors move meanwhile, the tween follows them.
    return TweenTo(
        rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 value) { rect.SetAnchoredPosition(value); },
        position, duration);
}

Tween TweenColor(Graphic& graphic, Color color, float duration) {
    return TweenField(graphic, graphic.color, color, duration);
}

Tween TweenAlpha(Graphic& graphic, float alpha, float duration) {
    return TweenField(graphic, graphic.color.a, alpha, duration);
}

Tween TweenAlpha(CanvasGroup& group, float alpha, float duration) {
    return TweenField(group, group.alpha, alpha, duration);
}

}  // namespace redoubt
