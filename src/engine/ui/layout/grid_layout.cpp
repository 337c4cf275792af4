/*
 * Divide settles the columns, the cell width and the row heights for a given width. ContentHeight
 * and Arrange both rely on it, so the height asked for matches the rows placed at that width. Rows
 * run down from the top padding at their own heights, whatever height the grid gets.
 */
#include "engine/ui/layout/grid_layout.h"

#include <numeric>
#include <span>

namespace redoubt {

Extent GridLayout::ContentWidth() {
    const GridStyle& style = Style();
    const auto items = Items();
    const Extent cell = CellWidth(items);
    const int most = style.columns > 0 ? style.columns : static_cast<int>(items.size());
    // A free column count can fall to one, so the least is a single cell, at the preferred width
    // by which Divide counts columns. Five cells of 100 with gaps of 10 prefer 540 and need 100.
    const float least = style.columns > 0 ? RunLength(most, cell.min, style.gap.x) : cell.preferred;
    return Padded(style.padding, Axis::Horizontal, {least, RunLength(most, cell.preferred, style.gap.x)});
}

Extent GridLayout::ContentHeight(float width) {
    const std::vector<float> rows = Divide(width).rowHeights;
    const float height =
        std::reduce(rows.begin(), rows.end()) + RunLength(static_cast<int>(rows.size()), 0, Style().gap.y);
    return Padded(Style().padding, Axis::Vertical, {height, height});
}

void GridLayout::Arrange() {
    const GridStyle& style = Style();
    const Cells cells = Divide(GetRect().Width());
    const Span room = Inner(style.padding, Axis::Horizontal, GetRect().Width());
    // Counts empty columns too, so a lone short row starts at the block's left edge unless
    // `centerLastRow` is set.
    const float blockWidth = RunLength(cells.columns, cells.width, style.gap.x);
    const float blockStart = room.start + (room.length - blockWidth) * ShareBefore(style.align);

    std::span<RectTransform* const> remaining = cells.items;
    float top = style.padding.top;
    for (float height : cells.rowHeights) {
        const int count = std::min(cells.columns, static_cast<int>(remaining.size()));
        float left = blockStart;
        // A full row shifts by zero, so the last one needs no test.
        if (style.centerLastRow) left += (blockWidth - RunLength(count, cells.width, style.gap.x)) / 2;
        for (RectTransform* item : remaining.first(count)) {
            const Span column = ColumnOf(*item, {left, cells.width});
            // With a min of 0 the child is held to the cell's height instead of spilling into the
            // next row.
            const Extent wanted{0, item->MeasureHeight(column.length).preferred};
            Place(*item, column, Aligned(*item, Axis::Vertical, wanted, Align::Stretch, {top, height}));
            left += cells.width + style.gap.x;
        }
        remaining = remaining.subspan(count);
        top += height + style.gap.y;
    }
}

Extent GridLayout::CellWidth(const std::vector<RectTransform*>& items) const {
    const float fixed = Style().cellSize.x;
    return fixed > 0 ? Extent{fixed, fixed} : Largest(Widths(items));
}

GridLayout::Cells GridLayout::Divide(float width) const {
    const GridStyle& style = Style();
    const float room = Inner(style.padding, Axis::Horizontal, width).length;
    Cells cells{Items(), style.columns, style.cellSize.x};
    // The count must come first, as the width is divided by it. With room for 350, cells that
    // prefer 100 and gaps of 10, 360 / 110 gives 3 columns, which then widen to 360 / 3 - 10 =
    // 110.
    if (cells.columns <= 0) cells.columns = CellsThatFit(room, CellWidth(cells.items).preferred, style.gap.x);
    if (cells.width <= 0) cells.width = std::max(0.f, CellLength(cells.columns, room, style.gap.x));

    for (std::size_t i = 0; i < cells.items.size(); ++i) {
        // A fixed height stands as it is; zero is raised below to the tallest child's.
        if (i % cells.columns == 0) cells.rowHeights.push_back(style.cellSize.y);
        if (style.cellSize.y > 0) continue;
        RectTransform& item = *cells.items[i];
        const float height = item.MeasureHeight(ColumnOf(item, {0, cells.width}).length).preferred;
        cells.rowHeights.back() = std::max(cells.rowHeights.back(), height);
    }
    return cells;
}

Layout::Span GridLayout::ColumnOf(RectTransform& item, Span cell) {
    return Aligned(item, Axis::Horizontal, {0, item.MeasureWidth().preferred}, Align::Stretch, cell);
}

}  // namespace redoubt
