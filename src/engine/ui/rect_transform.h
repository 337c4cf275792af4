#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/layout_item.h"

namespace redoubt {

class UiComponent;

/// Points of a rectangle, in fractions from its bottom left: anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// The rectangle of an interface node, with its pivot on the node. Position, scale and rotation stay the node's, so
/// `Node::SetPosition` and tweens work on it; on an overlay canvas a world position is a screen pixel.
///
/// A new one fills its parent. Under a `Layout` it is placed by that instead, unless it is pinned or told to fill.
/// What follows from anchors holds at once; what follows from content, by the frame's end or after `ForceLayout`.
class RectTransform final : public Component {
public:
    /// Leaves the parent's layout and sticks to a point of the parent, which also becomes the pivot. Where no size is
    /// set it is as large as its content.
    void Pin(Vec2 anchor, Vec2 offset = {});
    /// Leaves the parent's layout and covers the parent, less the margins.
    void Fill(Insets margins = {});
    /// A fixed size, within a layout or outside one. An axis that was stretched no longer is.
    void SetSize(Vec2 fixedSize);
    void SetWidth(float width) { SetLength(Axis::Horizontal, width); }
    void SetHeight(float height) { SetLength(Axis::Vertical, height); }
    void SetLength(Axis axis, float length);
    /// Outside a layout, keeps an axis that is not stretched as long as the content asks.
    void SetFitContent(bool width, bool height);

    const LayoutItem& Item() const { return item; }
    /// For changing it: `rect.EditItem().grow = 1`.
    LayoutItem& EditItem();

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return GetNode().LocalPosition() - anchorPoint; }
    /// The size, less the distance between the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    /// From the lower-left anchor to the lower-left corner, and likewise at the upper right.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }

    /// These two keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 fraction);
    void SetAnchoredPosition(Vec2 position) { GetNode().SetLocalPosition(anchorPoint + position); }
    /// A layout, or fitting the content, overrides these two; `SetSize` holds against both.
    void SetSizeDelta(Vec2 delta);
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    Rect LocalRect() const { return {-size * pivot, size - size * pivot}; }
    Rect WorldRect() const { return GetNode().WorldTransform().Bounds(LocalRect()); }
    /// In screen pixels, also on a canvas in the world.
    Rect ScreenRect() const { return LocalToScreen().Bounds(LocalRect()); }
    Affine LocalToScreen() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return LocalToScreen().Inverse().Point(screenPoint); }
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    RectTransform* ParentRect() const;

    /// Lays out now whatever has changed on this rectangle's canvas, so that sizes and positions can be read.
    void ForceLayout();
    /// For components whose content has changed size.
    void InvalidateLayout();

    /// For layouts: the room that this asks for, and where it goes in its parent's coordinates.
    Extent MeasureWidth();
    Extent MeasureHeight(float width);
    void Place(Vec2 bottomLeft, Vec2 placedSize);

private:
    struct HeightForWidth {
        float width;
        Extent height;
    };

    void Awake() override;
    void OnChildrenChanged() override { InvalidateLayout(); }
    void OnParentChanged(bool keptWorldTransform) override;

    void JoinParent();
    Rect AnchorRect() const;
    void FollowAnchors();
    void MarkUnsettled();
    void Settle();
    void FitToContent();
    /// Its layout is disabled, so it keeps the size that it has.
    bool IsFrozen() const;
    UiComponent* Content() const;

    Vec2 anchorMin{0, 0}, anchorMax{1, 1}, pivot = Anchor::Center;
    Vec2 sizeDelta, size;
    /// Where the pivot is at anchored position zero, in the parent's coordinates.
    Vec2 anchorPoint;
    LayoutItem item;
    bool fitsWidth = false, fitsHeight = false;

    std::optional<Extent> measuredWidth;
    std::optional<HeightForWidth> measuredHeight;
    bool settled = false;
    /// What the children's anchors last followed.
    Rect appliedRect;
};

/// The node's rectangle, which is added if it has none.
RectTransform& RectOf(Node& node);

}  // namespace redoubt
