/*
 * Gives each child the whole padded room to align in, independently of its siblings. ContentHeight
 * and Arrange both get the width from ColumnOf before they measure a height, so a child is
 * measured at the width it will have.
 */
#include "engine/ui/layout/stack_layout.h"

namespace redoubt {

Extent StackLayout::ContentWidth() {
    return Padded(Style().padding, Axis::Horizontal, Largest(Widths(Items())));
}

Extent StackLayout::ContentHeight(float width) {
    std::vector<Extent> heights;
    for (RectTransform* item : Items()) heights.push_back(item->MeasureHeight(ColumnOf(*item, width).length));
    return Padded(Style().padding, Axis::Vertical, Largest(heights));
}

void StackLayout::Arrange() {
    const Span room = Inner(Style().padding, Axis::Vertical, GetRect().Height());
    for (RectTransform* item : Items()) {
        const Span column = ColumnOf(*item, GetRect().Width());
        // The child's own `align` replaces the style's here and in ColumnOf, so one value governs
        // both axes.
        const Align align = item->Item().align.value_or(Style().vertical);
        Place(*item, column, Aligned(*item, Axis::Vertical, item->MeasureHeight(column.length), align, room));
    }
}

Layout::Span StackLayout::ColumnOf(RectTransform& item, float width) const {
    return Aligned(item, Axis::Horizontal, item.MeasureWidth(), item.Item().align.value_or(Style().horizontal),
                   Inner(Style().padding, Axis::Horizontal, width));
}

}  // namespace redoubt
