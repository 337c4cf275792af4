#include "framework/scroll/auto_scroll_view.h"

#include <cmath>

#include "engine/ui/layout/flex_layout.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/ui_tweens.h"
#include "framework/utils/searching.h"

namespace redoubt {
namespace {

float SpacingOf(const Node& content, Axis axis) {
    if (const auto* flex = content.Get<FlexLayout>()) return flex->Style().gap;
    const auto* grid = content.Get<GridLayout>();
    return grid ? Along(axis, grid->Style().gap) : 0;
}

/// From the content's start to the item's leading edge.
float StartOf(Node& item, RectTransform& content, Axis axis) {
    // Not through the world: a dialog that is still opening has no scale to divide by.
    const Rect box = RectOf(item).LocalRect();
    Vec2 topLeft{box.min.x, box.max.y};
    for (const Node* node = &item; node && node != &content.GetNode(); node = node->Parent())
        topLeft += node->LocalPosition();

    const Rect whole = content.LocalRect();
    return axis == Axis::Horizontal ? topLeft.x - whole.min.x : whole.max.y - topLeft.y;
}

Wait DelayInWholeMilliseconds(float seconds) {
    return Delay(std::trunc(seconds * 1000) / 1000);
}

}  // namespace

int AutoScrollView::IndexOf(const Node& item) const {
    return StaticUtils::IndexOf(listItems, &item);
}

std::pair<Node&, float> AutoScrollView::Locate(int index, Axis axis) {
    Node& item = *listItems.at(index);
    RectTransform& content = Window().Content();
    content.ForceLayout();
    return {item, StartOf(item, content, axis)};
}

float AutoScrollView::Spacing(Axis axis) const {
    return SpacingOf(Window().Content().GetNode(), axis);
}

void AutoScrollView::MoveTo(Axis axis, float target, float timeRun) {
    RectTransform& content = Window().Content();
    Vec2 position = content.AnchoredPosition();
    SetAlong(axis, position, target);
    Window().StopMovement();
    KillTweens(content);
    TweenAnchoredPosition(content, position, timeRun);
}

Task<> AutoScrollViewHor::Scroll(int index, float delay, float timeRun, bool isCenter) {
    co_await DelayInWholeMilliseconds(delay);
    SetDataAuto();
    if (index == 0) co_return;

    const auto [item, start] = Locate(index, Axis::Horizontal);
    const float width = RectOf(item).Width();
    // Anchored x is zero with the content's start at the window's start, and falls as it scrolls.
    const float endBound = Window().Viewport().Width() - Window().Content().Width();
    float target = IsLast(index) ? endBound : -start - Spacing(Axis::Horizontal);
    constexpr float itemsBeforeCentre = 3;
    if (isCenter) target += itemsBeforeCentre * width;
    MoveTo(Axis::Horizontal, std::max(target, endBound), timeRun);
}

void AutoScrollViewHor::SetDataAuto() {
    const auto& children = Window().Content().GetNode().Children();
    if (listItems.empty()) listItems.assign(children.begin(), children.end());
}

Task<> AutoScrollViewVer::Scroll(int index, float delay, float timeRun) {
    co_await DelayInWholeMilliseconds(delay);
    const float start = Locate(index, Axis::Vertical).second;
    // Anchored y is zero with the content's top at the window's top, and rises as it scrolls.
    const float target =
        IsLast(index) ? Window().Content().Height() - Window().Viewport().Height() : start - Spacing(Axis::Vertical);
    MoveTo(Axis::Vertical, target, timeRun);
}

}  // namespace redoubt
