/*
 * Holds the geometry that the layouts share. Spans run from the left or top edge until Place turns
 * them into the node's local coordinates. Inner takes the padding off the room to be filled, and
 * Padded adds it to the room asked for.
 */
#include "engine/ui/layout/layout.h"

namespace redoubt {

std::vector<RectTransform*> Layout::Items() const {
    std::vector<RectTransform*> items;
    for (const Node* child : GetNode().Children()) {
        auto* rect = child->Get<RectTransform>();
        if (rect && child->IsActive() && !rect->Item().ignore) items.push_back(rect);
    }
    return items;
}

void Layout::Place(RectTransform& item, Span x, Span y) const {
    const Rect frame = GetRect().LocalRect();
    // Local y points up, so a span from 10 with length 30 under a top edge at 100 has its lower
    // corner at 60.
    item.Place({frame.min.x + x.start, frame.max.y - y.start - y.length}, {x.length, y.length});
}

Layout::Span Layout::Aligned(const RectTransform& item, Axis axis, Extent extent, Align align, Span room) {
    const LayoutItem& wishes = item.Item();
    const bool stretches = align == Align::Stretch && !(axis == Axis::Horizontal ? wishes.width : wishes.height);
    const float longest = stretches ? Along(axis, wishes.maxSize) : extent.preferred;
    // The min wins over the room, and the start then moves back by the aligned share of the
    // excess. A stretched item limited to 60 in a room of 100 starts at 20.
    const float length = std::max(extent.min, std::min(room.length, longest));
    return {room.start + (room.length - length) * ShareBefore(align), length};
}

Layout::Span Layout::Inner(Insets padding, Axis axis, float length) {
    return {axis == Axis::Horizontal ? padding.left : padding.top,
            std::max(0.f, length - Along(axis, padding.Total()))};
}

Extent Layout::Padded(Insets padding, Axis axis, Extent extent) {
    const float both = Along(axis, padding.Total());
    return {extent.min + both, extent.preferred + both};
}

Extent Layout::Largest(const std::vector<Extent>& extents) {
    Extent largest;
    for (Extent extent : extents) {
        largest = {std::max(largest.min, extent.min), std::max(largest.preferred, extent.preferred)};
    }
    return largest;
}

std::vector<Extent> Layout::Widths(const std::vector<RectTransform*>& items) {
    std::vector<Extent> widths;
    for (RectTransform* item : items) widths.push_back(item->MeasureWidth());
    return widths;
}

}  // namespace redoubt
