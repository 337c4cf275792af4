#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"

namespace redoubt {

enum class ScrollDirection { Horizontal, Vertical, Both };

/// A window, its node's rectangle, on content that is dragged, flung and wheeled. Give `Content()` a layout and
/// children: it is as long as they need, and as wide as the window. It may also be sized and moved by hand; its
/// anchored position is zero at the start, and goes to negative x and positive y.
/// In a layout the window asks for its content's size, but can do with none along its direction.
class ScrollRect : public PointerHandler {
public:
    explicit ScrollRect(ScrollDirection direction = ScrollDirection::Vertical);

    RectTransform& Content();
    RectTransform& Viewport() const { return GetRect(); }
    /// Of a view that goes both ways, vertical.
    Axis MainAxis() const { return direction == ScrollDirection::Horizontal ? Axis::Horizontal : Axis::Vertical; }

    /// How far the window is from the content's top left, rightwards and downwards, and how far it can be.
    Vec2 Offset();
    Vec2 MaxOffset();
    /// These lay out what has changed, stay within the content and end any movement.
    void SetOffset(Vec2 offset);
    void GlideTo(Vec2 offset, float seconds);
    /// Scrolls no further than it takes to show all of a descendant of the content.
    void ScrollIntoView(const RectTransform& target, float seconds = 0);
    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    void StopMovement();

    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { pulledTo.reset(); }
    bool OnWheel(Vec2 notches) override;

    void DrawOverChildren(DrawList& list, const Paint& inherited) override;
    bool HasContentSize() const override { return true; }
    Extent ContentWidth() override;
    Extent ContentHeight(float width) override;

    /// Whether the player may scroll each way. They start as the direction says.
    bool horizontal, vertical;
    bool inertia = true;
    /// The content can be pulled past its ends, and springs back.
    bool elastic = true;
    /// Of the thin bar that shows where the window is while there is more to see.
    Color barColor{1, 1, 1, 0.28f};
    /// The normalised position, in each frame in which the content has moved.
    Signal<Vec2> onValueChanged;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    struct Glide {
        Vec2 from, to;
        float seconds, elapsed = 0;
    };

    void Update() override;
    void MoveTo(Vec2 offset);
    Vec2 Clamped(Vec2 offset);
    /// Without what the player may not do, or has no room for.
    Vec2 Allowed(Vec2 movement);
    void AdvanceGlide(float seconds);
    void Coast(float seconds);

    ScrollDirection direction;
    Ref<RectTransform> content;
    /// During a drag, where the offset would be if the content had no ends.
    std::optional<Vec2> pulledTo;
    std::optional<Glide> glide;
    Vec2 velocity;
    Vec2 lastOffset;
};

}  // namespace redoubt
