#include "framework/scroll/auto_scroll_view.h"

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

}  // namespace

int AutoScrollView::IndexOf(const Node& item) const {
    return StaticUtils::IndexOf(listItems, &item);
}

void AutoScrollView::MoveTo(int index, Axis axis, float itemsBefore, float timeRun) {
    Node& item = *listItems.at(index);
    RectTransform& content = Window().Content();
    content.ForceLayout();

    const float overhang = std::max(0.f, Along(axis, content.Size() - Window().Viewport().Size()));
    const bool isLast = index == std::ssize(listItems) - 1;
    const float atItem = isLast ? overhang : StartOf(item, content, axis) - SpacingOf(content.GetNode(), axis);
    const float offset = std::clamp(atItem - itemsBefore * Along(axis, RectOf(item).Size()), 0.f, overhang);

    Vec2 target = content.AnchoredPosition();
    SetAlong(axis, target, axis == Axis::Horizontal ? -offset : offset);
    Window().StopMovement();
    KillTweens(content);
    TweenAnchoredPosition(content, target, timeRun);
}

Task<> AutoScrollViewHor::Scroll(int index, float delay, float timeRun, bool isCenter) {
    co_await Delay(delay);
    SetDataAuto();
    if (index == 0) co_return;

    constexpr float itemsBeforeCentre = 3;
    MoveTo(index, Axis::Horizontal, isCenter ? itemsBeforeCentre : 0, timeRun);
}

void AutoScrollViewHor::SetDataAuto() {
    const auto& children = Window().Content().GetNode().Children();
    if (listItems.empty()) listItems.assign(children.begin(), children.end());
}

Task<> AutoScrollViewVer::Scroll(int index, float delay, float timeRun) {
    co_await Delay(delay);
    MoveTo(index, Axis::Vertical, 0, timeRun);
}

}  // namespace redoubt
