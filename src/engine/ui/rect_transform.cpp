/*
 * Keeps a rectangle's size and position in step with its anchors at once, and with its content
 * when a layout pass runs. Changes to anchors, pivot or size delta go through FollowAnchors, which
 * recomputes the size and passes a new local rectangle down to the children. Changes to what a
 * rectangle asks for go through InvalidateLayout, which drops cached measures and the settled flag
 * up the chain of parents. Settle later walks down through the unsettled rectangles: it fits,
 * arranges and then descends.
 */
#include "engine/ui/rect_transform.h"

#include <ranges>

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace redoubt {
namespace {

// The minimum beats the maximum, so `wanted` is never below `min` and the clamp's bounds are in
// order. Content of 20 to 200 with limits 50 and 120 gives {50, 120} if it may shrink, else {120,
// 120}.
Extent Constrained(Extent content, std::optional<float> preferred, float min, float max, bool shrink) {
    const float wanted = std::max(min, std::min(preferred.value_or(content.preferred), max));
    return {shrink ? std::clamp(content.min, min, wanted) : wanted, wanted};
}

}  // namespace

RectTransform& RectOf(Node& node) {
    return node.GetOrAdd<RectTransform>();
}

void RectTransform::Pin(Vec2 anchor, Vec2 offset) {
    EditItem().ignore = true;
    fitsWidth = fitsHeight = true;
    anchorMin = anchorMax = pivot = anchor;
    // Brings anchorPoint up to date first, because SetAnchoredPosition adds the offset to it.
    FollowAnchors();
    SetAnchoredPosition(offset);
}

void RectTransform::Fill(Insets margins) {
    EditItem().ignore = true;
    item.width = item.height = std::nullopt;
    SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
    SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

void RectTransform::SetSize(Vec2 fixedSize) {
    SetWidth(fixedSize.x);
    SetHeight(fixedSize.y);
}

void RectTransform::SetLength(Axis axis, float length) {
    std::optional<float>& fixed = axis == Axis::Horizontal ? item.width : item.height;
    if (std::exchange(fixed, length) != length) InvalidateLayout();
    // Both anchors collapse onto the point that the pivot already marked between them, so the
    // anchor point, and with it the node, stays put. With no distance between the anchors, the
    // size delta is the length itself.
    const float anchor = Lerp(Along(axis, anchorMin), Along(axis, anchorMax), Along(axis, pivot));
    SetAlong(axis, anchorMin, anchor);
    SetAlong(axis, anchorMax, anchor);
    SetAlong(axis, sizeDelta, length);
    FollowAnchors();
}

void RectTransform::SetFitContent(bool width, bool height) {
    fitsWidth = width;
    fitsHeight = height;
    InvalidateLayout();
}

LayoutItem& RectTransform::EditItem() {
    InvalidateLayout();
    return item;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    FollowAnchors();
}

void RectTransform::SetPivot(Vec2 fraction) {
    pivot = fraction;
    FollowAnchors();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    FollowAnchors();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size delta comes first because the next line reads it. Offsets of 10 and -10 give a
    // delta of -20, so under a parent 100 wide that is fully stretched across, the width is 80.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

Affine RectTransform::LocalToScreen() const {
    const Canvas* canvas = Canvas::RootOf(GetNode());
    return (canvas ? canvas->WorldToScreen() : Affine{}) * GetNode().WorldTransform();
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    // The screen bounds of a rotated rectangle cover more than the rectangle does, so the point
    // must also pass in local coordinates.
    return ScreenRect().Contains(screenPoint) && LocalRect().Contains(ScreenToLocal(screenPoint));
}

RectTransform* RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

void RectTransform::Awake() {
    JoinParent();
}

void RectTransform::OnParentChanged(bool keptWorldTransform) {
    // Both are read before JoinParent, which may move and resize the node to follow the new
    // parent's anchors. If the world transform was kept, the old size is restored through the
    // delta: 50 wide between anchors 200 apart needs -150.
    const Vec2 position = GetNode().LocalPosition();
    const Vec2 oldSize = size;
    JoinParent();
    if (!keptWorldTransform) return;
    SetSizeDelta(oldSize - AnchorRect().Size());
    GetNode().SetLocalPosition(position);
}

void RectTransform::JoinParent() {
    // Plain nodes that only group others on a canvas get a rectangle too, so that the chain is never broken.
    if (Node* parent = GetNode().Parent(); parent && !ParentRect() && Canvas::RootOf(*parent)) RectOf(*parent);
    FollowAnchors();
    InvalidateLayout();
}

Rect RectTransform::AnchorRect() const {
    const RectTransform* parent = ParentRect();
    const Rect frame = parent ? parent->LocalRect() : Rect{};
    return {frame.min + frame.Size() * anchorMin, frame.min + frame.Size() * anchorMax};
}

void RectTransform::FollowAnchors() {
    const Rect anchors = AnchorRect();
    if (const Vec2 point = anchors.min + anchors.Size() * pivot; point != anchorPoint) {
        // Read against the old anchorPoint and applied to the new one, so the node moves with its
        // anchor: at 10 with the point going from 0 to 50, it lands on 60.
        const Vec2 anchoredPosition = AnchoredPosition();
        anchorPoint = point;
        SetAnchoredPosition(anchoredPosition);
    }
    size = anchors.Size() + sizeDelta;
    // Children depend only on this local rectangle, so an unchanged one ends the descent here.
    if (std::exchange(appliedRect, LocalRect()) == LocalRect()) return;

    // Measures are kept, unlike in InvalidateLayout: a new size alone does not change what the
    // content asks for, and the cached height carries its own width.
    MarkUnsettled();
    for (const Node* child : GetNode().Children()) {
        if (auto* rect = child->Get<RectTransform>()) rect->FollowAnchors();
    }
}

void RectTransform::MarkUnsettled() {
    for (RectTransform* rect = this; rect; rect = rect->ParentRect()) rect->settled = false;
}

void RectTransform::InvalidateLayout() {
    // A parent's measure may be built from this one, so the caches are dropped all the way up. The
    // flags must go too, since Settle turns back at a settled rectangle.
    for (RectTransform* rect = this; rect; rect = rect->ParentRect()) {
        rect->settled = false;
        rect->measuredWidth.reset();
        rect->measuredHeight.reset();
    }
}

void RectTransform::ForceLayout() {
    // Parents go first, as their layouts may decide this size. Their pass skips inactive children,
    // so the call below still matters for an inactive node.
    if (RectTransform* parent = ParentRect()) parent->ForceLayout();
    Settle();
}

void RectTransform::Settle() {
    if (settled) return;
    // The own size must be final before the layout shares it out, and the children's sizes before
    // they settle in turn.
    FitToContent();
    if (Layout* layout = EnabledOn<Layout>(GetNode())) layout->Arrange();
    for (const Node* child : GetNode().Children()) {
        if (auto* rect = child->IsActive() ? child->Get<RectTransform>() : nullptr) rect->Settle();
    }
    // Set last, because placing or fitting a child clears this flag again through MarkUnsettled.
    settled = true;
}

void RectTransform::FitToContent() {
    if (!fitsWidth && !fitsHeight) return;
    const bool placedByParent = !item.ignore && GetNode().Parent()->Get<Layout>();
    if (placedByParent || !Content()) return;
    if (fitsWidth && !item.width && anchorMin.x == anchorMax.x) SetSizeDelta({MeasureWidth().preferred, sizeDelta.y});
    // Height follows width, since it is measured at the size.x that the line above may just have
    // changed.
    if (fitsHeight && !item.height && anchorMin.y == anchorMax.y)
        SetSizeDelta({sizeDelta.x, MeasureHeight(size.x).preferred});
}

bool RectTransform::IsFrozen() const {
    const Layout* layout = GetNode().Get<Layout>();
    return layout && !layout->IsEnabled();
}

UiComponent* RectTransform::Content() const {
    if (Layout* layout = GetNode().Get<Layout>()) return layout;
    for (const auto& component : GetNode().Components() | std::views::reverse) {
        auto* content = dynamic_cast<UiComponent*>(component.get());
        if (content && content->HasContentSize()) return content;
    }
    return nullptr;
}

Extent RectTransform::MeasureWidth() {
    // A fixed width wins outright, without the minimum and maximum. A frozen rectangle reports its
    // present size and leaves the cache alone.
    if (item.width) return {*item.width, *item.width};
    if (IsFrozen()) return {size.x, size.x};
    if (!measuredWidth) {
        UiComponent* content = Content();
        measuredWidth = Constrained(content ? content->ContentWidth() : Extent{}, item.preferredWidth, item.minSize.x,
                                    item.maxSize.x, item.shrink);
    }
    return *measuredWidth;
}

Extent RectTransform::MeasureHeight(float width) {
    if (item.height) return {*item.height, *item.height};
    if (IsFrozen()) return {size.y, size.y};
    // One entry is held, for the last width asked, so alternating between two widths measures anew
    // each time.
    if (!measuredHeight || measuredHeight->width != width) {
        UiComponent* content = Content();
        measuredHeight = {width, Constrained(content ? content->ContentHeight(width) : Extent{}, item.preferredHeight,
                                             item.minSize.y, item.maxSize.y, item.shrink)};
    }
    return measuredHeight->height;
}

void RectTransform::Place(Vec2 bottomLeft, Vec2 placedSize) {
    anchorMin = anchorMax = Anchor::Center;
    SetSizeDelta(placedSize);
    // Set after the size delta, as FollowAnchors may move the node. A corner at (10, 20), size
    // (100, 40) and a centred pivot put the node at (60, 40).
    GetNode().SetLocalPosition(bottomLeft + size * pivot);
}

}  // namespace redoubt
