#include "framework/scroll/auto_scroll_view.h"

#include "engine/tween/tween.h"
#include "engine/ui/layout/flex_layout.h"
#include "engine/ui/layout/grid_layout.h"
#include "framework/utils/searching.h"

namespace redoubt {
namespace {

float SpacingOf(const Node& content, Axis axis) {
    if (const auto* flex = content.Get<FlexLayout>()) return flex->Style().gap;
    const auto* grid = content.Get<GridLayout>();
    return grid ? Along(axis, grid->Style().gap) : 0;
}

}  // namespace

int AutoScrollView::IndexOf(const Node& item) const {
    return StaticUtils::IndexOf(listItems, &item);
}

AutoScrollView::Target AutoScrollView::Measure(int index, Axis axis) const {
    Node& item = *listItems.at(index);
    RectTransform& content = Window().Content();
    content.ForceLayout();

    // Not through the world: a dialog that is still opening has no scale to divide by.
    const Rect box = RectOf(item).LocalRect();
    Vec2 topLeft{box.min.x, box.max.y};
    for (const Node* node = &item; node && node != &content.GetNode(); node = node->Parent())
        topLeft += node->LocalPosition();

    const Rect whole = content.LocalRect();
    return {.start = axis == Axis::Horizontal ? topLeft.x - whole.min.x : whole.max.y - topLeft.y,
            .length = Along(axis, box.Size()),
            .spacing = SpacingOf(content.GetNode(), axis),
            .overhang = Along(axis, content.Size() - Window().Viewport().Size()),
            .isLast = index == std::ssize(listItems) - 1};
}

void AutoScrollView::MoveContent(Axis axis, float position, float timeRun) {
    Window().StopMovement();
    RectTransform& content = Window().Content();
    Vec2 target = content.AnchoredPosition();
    SetAlong(axis, target, position);
    KillTweens(content);
    TweenTo(
        content, [&content] { return content.AnchoredPosition(); },
        [&content](Vec2 at) { content.SetAnchoredPosition(at); }, target, timeRun);
}

Task<> AutoScrollViewHor::Scroll(int index, float delay, float timeRun, bool isCenter) {
    co_await Delay(delay);
    SetDataAuto();
    if (index == 0) co_return;

    constexpr float itemsBeforeCentre = 3;
    const Target item = Measure(index, Axis::Horizontal);
    const float endBound = -item.overhang;
    const float x = item.isLast ? endBound : -item.start - item.spacing;
    MoveContent(Axis::Horizontal, std::max(x + (isCenter ? itemsBeforeCentre * item.length : 0), endBound), timeRun);
}

void AutoScrollViewHor::SetDataAuto() {
    const auto& children = Window().Content().GetNode().Children();
    if (listItems.empty()) listItems.assign(children.begin(), children.end());
}

Task<> AutoScrollViewVer::Scroll(int index, float delay, float timeRun) {
    co_await Delay(delay);
    const Target item = Measure(index, Axis::Vertical);
    MoveContent(Axis::Vertical, item.isLast ? item.overhang : item.start - item.spacing, timeRun);
}

}  // namespace redoubt
