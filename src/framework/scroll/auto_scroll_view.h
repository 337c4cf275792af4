#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/ui/controls/scroll_rect.h"

namespace redoubt {

/// Brings an item of the `ScrollRect` on its node into view. Times are seconds; an index that is not listed fails.
class AutoScrollView : public Component {
public:
    void SetDataList(std::vector<Ref<Node>> items) { listItems = std::move(items); }

    /// In the order shown.
    std::vector<Ref<Node>> listItems;

protected:
    ScrollRect& Window() const { return GetNode().Require<ScrollRect>(); }
    int IndexOf(const Node& item) const;
    /// Moves the window to one gap before the item, or to the content's end for the last one; then back by
    /// `itemsBefore` of the item's lengths. It stops at the content's edges.
    void MoveTo(int index, Axis axis, float itemsBefore, float timeRun);
};

class AutoScrollViewHor : public AutoScrollView {
public:
    /// Index 0 leaves the content where it is. `isCenter` keeps three items before that one in view.
    Task<> Scroll(int index, float delay, float timeRun, bool isCenter = false);
    void Scroll(const Node& item, float delay, float timeRun) { Scroll(IndexOf(item), delay, timeRun).Forget(); }
    /// Lists the content's children, unless there are items already.
    void SetDataAuto();
};

class AutoScrollViewVer : public AutoScrollView {
public:
    Task<> Scroll(int index, float delay, float timeRun);
    void Scroll(const Node& item, float delay, float timeRun) { Scroll(IndexOf(item), delay, timeRun).Forget(); }
};

}  // namespace redoubt
