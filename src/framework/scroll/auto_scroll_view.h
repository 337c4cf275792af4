#pragma once

#include <utility>
#include <vector>

#include "engine/core/task.h"
#include "engine/ui/controls/scroll_rect.h"

namespace redoubt {

/// Brings an item of the `ScrollRect` on its node into view. Times are seconds, the delay counted in whole
/// milliseconds; an index that is not listed fails. The aim may lie past the content's ends, where the window's own
/// spring then takes over.
class AutoScrollView : public Component {
public:
    void SetDataList(std::vector<Ref<Node>> items) { listItems = std::move(items); }

    /// In the order shown.
    std::vector<Ref<Node>> listItems;

protected:
    ScrollRect& Window() const { return GetNode().Require<ScrollRect>(); }
    int IndexOf(const Node& item) const;
    /// Lays the content out, and yields the item with its distance from the content's start to its leading edge.
    std::pair<Node&, float> Locate(int index, Axis axis);
    float Spacing(Axis axis) const;
    bool IsLast(int index) const { return index == std::ssize(listItems) - 1; }
    /// Tweens the content's anchored position along `axis` to `target`.
    void MoveTo(Axis axis, float target, float timeRun);
};

class AutoScrollViewHor : public AutoScrollView {
public:
    /// Puts the item's leading edge one gap left of the window's start, or the content's end at the window's end for
    /// the last item.
    /// Index 0 leaves the content where it is. `isCenter` brings it three of the item's widths back. It never goes
    /// past the content's end, but may past its start.
    Task<> Scroll(int index, float delay, float timeRun, bool isCenter = false);
    void Scroll(const Node& item, float delay, float timeRun) { Scroll(IndexOf(item), delay, timeRun).Forget(); }
    /// Lists the content's children, unless there are items already.
    void SetDataAuto();
};

class AutoScrollViewVer : public AutoScrollView {
public:
    /// Puts the item's top edge one gap below the window's top, or the content's end at the window's end for the last
    /// item, index 0 too, with no bound at either end.
    Task<> Scroll(int index, float delay, float timeRun);
    void Scroll(const Node& item, float delay, float timeRun) { Scroll(IndexOf(item), delay, timeRun).Forget(); }
};

}  // namespace redoubt
