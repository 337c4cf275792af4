#pragma once

#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/stack_layout.h"
#include "framework/view/view.h"

// Containers have no look. A child is a `View` or a list of them.

namespace redoubt {

/// From left to right, each child in the middle of the row's height.
template <class... Children>
View Row(float gap, const Children&... children) {
    return View().With<FlexLayout>(FlexStyle{.axis = Axis::Horizontal, .gap = gap}).Add(children...);
}

/// From the top down, each child as wide as the column unless it has a size.
template <class... Children>
View Column(float gap, const Children&... children) {
    return View().With<FlexLayout>(FlexStyle{.axis = Axis::Vertical, .gap = gap}).Add(children...);
}

/// Back to front, each child as large as the stack unless it has a size.
template <class... Children>
View Stack(const Children&... children) {
    return View().With<StackLayout>(StackStyle{}).Add(children...);
}

template <class... Children>
View Grid(const GridStyle& style, const Children&... children) {
    return View().With<GridLayout>(style).Add(children...);
}

/// Columns that share the grid's width.
template <class... Children>
View Grid(int columns, float gap, const Children&... children) {
    return Grid(GridStyle{.columns = columns, .gap = {gap, gap}}, children...);
}

/// Takes up the spare room of a row or a column.
View Spacer();

/// Windows (a `ScrollRect`) on a column, row or grid. Give one a size or let it grow.
View ScrollDown(const View& content);
View ScrollAcross(const View& content);

/// Covers the part of the screen that no notch hides, and gives all of it to `content`.
View WithinSafeArea(const View& content);

}  // namespace redoubt
