/*
 * Shows a long list with only as many cells as the window needs. Items are split into groups, rows
 * or columns across the scroll axis; `shown` maps a group's index to its nodes and `spare` keeps
 * released ones for use again. Each late update, the scroll offset decides which groups are
 * visible: those that left are released first, then the missing ones are taken, placed and bound.
 * A new count or window size releases all and starts afresh.
 */
#include "engine/ui/controls/recycler_view.h"

#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/flex_layout.h"

namespace redoubt {

ScrollRect& RecyclerView::Scroll() const {
    return GetNode().GetOrAdd<ScrollRect>();
}

void RecyclerView::Start() {
    initialized = true;
    SetItemCount(itemCount);
}

void RecyclerView::SetItemCount(int count) {
    itemCount = count;
    // Before `Start` only the number is kept; `Start` then calls this again with it.
    if (!initialized) return;
    GetRect().ForceLayout();
    windowSize = GetRect().Size();
    // An empty range releases every group, so each cell in view is bound again even if the count
    // is the same.
    ReleaseGroupsOutside(0, 0);
    SizeContent();
    ShowGroupsInView();
}

int RecyclerView::CellsPerGroup() const {
    if (style.cellsPerGroup > 0) return style.cellsPerGroup;
    const Axis across = Across(Scroll().MainAxis());
    return CellsThatFit(Breadth(), Along(across, style.cellSize), Along(across, style.gap));
}

Node* RecyclerView::CellAt(int index) const {
    const auto group = shown.find(index / CellsPerGroup());
    // The index needs its own check: with four cells to a group, -1 divides to group 0, and the
    // last group can have hidden cells past the count.
    if (index < 0 || index >= itemCount || group == shown.end()) return nullptr;
    return group->second.cells[index % CellsPerGroup()].Get();
}

void RecyclerView::ScrollTo(int index, float seconds) {
    const float offset = GroupStart(index / CellsPerGroup()) - GroupStart(0);
    Scroll().GlideTo(FromAxis(Scroll().MainAxis(), offset, 0), seconds);
    if (initialized) ShowGroupsInView();
}

void RecyclerView::LateUpdate() {
    if (GetRect().Size() == windowSize) {
        ShowGroupsInView();
    } else {
        SetItemCount(itemCount);
    }
}

void RecyclerView::SizeContent() {
    ScrollRect& scroll = Scroll();
    const Axis axis = scroll.MainAxis();
    const float length = RunLength(GroupCount(), Along(axis, style.cellSize), Along(axis, style.gap));
    const float maxOffsetBefore = Along(axis, scroll.MaxOffset());
    scroll.Content().SetLength(axis, length + Along(axis, style.padding.Total()));
    const float maxOffset = Along(axis, scroll.MaxOffset());
    if (maxOffset < maxOffsetBefore && Along(axis, scroll.Offset()) > maxOffset) scroll.SetOffset(scroll.Offset());
}

void RecyclerView::ShowGroupsInView() {
    const Axis axis = Scroll().MainAxis();
    // Measured from the first group, so padding makes it negative at offset 0. With a pitch of
    // 100, a start of 250 and a window of 300, groups 2 to 5 show: 2.5 rounds down to 2 and 5.5 up
    // to an end of 6.
    const float start = Along(axis, Scroll().Offset()) - GroupStart(0);
    const int first = std::max(0, static_cast<int>(start / GroupPitch()));
    const int end =
        std::min(GroupCount(), static_cast<int>(std::ceil((start + Along(axis, windowSize)) / GroupPitch())));
    // Releases before it shows, so groups that just left are there to be taken.
    ReleaseGroupsOutside(first, end);
    for (int index = first; index < end; ++index) {
        if (!shown.contains(index)) ShowGroup(index);
    }
}

void RecyclerView::ReleaseGroupsOutside(int first, int end) {
    // From the last, so that showing the same items again gives each the cell that it had.
    for (auto next = shown.end(); next != shown.begin();) {
        const auto& [index, group] = *--next;
        if (index >= first && index < end) continue;
        group.node->SetActive(false);
        group.node->SetAsLastSibling();
        spare.push_back(group);
        next = shown.erase(next);
    }
}

RecyclerView::Group RecyclerView::TakeGroup() {
    if (spare.empty()) {
        Node& node = Scroll().Content().GetNode().AddChild("group");
        node.Add<FlexLayout>();
        return {node};
    }
    Group group = std::move(spare.back());
    spare.pop_back();
    return group;
}

void RecyclerView::ShowGroup(int index) {
    const auto place = shown.emplace(index, TakeGroup()).first;
    Group& group = place->second;
    // Its rank among the shown groups; released ones were moved behind them.
    group.node->SetSiblingIndex(static_cast<int>(std::distance(shown.begin(), place)));
    group.node->SetActive(true);

    const int firstItem = index * CellsPerGroup();
    const int count = std::min(CellsPerGroup(), itemCount - firstItem);
    while (std::ssize(group.cells) < count) group.cells.emplace_back(Instantiate(buildCell, *group.node, "cell"));
    PlaceGroup(group, index);
    // Ten items at four to a group leave two for group 2, whose other cells are hidden but kept.
    for (int i = 0; i < std::ssize(group.cells); ++i) group.cells[i]->SetActive(i < count);
    for (int i = 0; i < count; ++i) bindCell(*group.cells[i], firstItem + i);
}

void RecyclerView::PlaceGroup(const Group& group, int index) const {
    const Axis axis = Scroll().MainAxis(), across = Across(axis);
    const float gap = Along(across, style.gap);
    Vec2 cellSize = style.cellSize;
    if (Along(across, cellSize) <= 0) SetAlong(across, cellSize, CellLength(CellsPerGroup(), Breadth(), gap));
    for (const Ref<Node>& cell : group.cells) RectOf(*cell).SetSize(cellSize);
    group.node->Require<FlexLayout>().EditStyle() = {.axis = across, .gap = gap};

    // Uses a full group's run, so a last group with fewer items gets the same margin as the rest.
    const float run = RunLength(CellsPerGroup(), Along(across, cellSize), gap);
    const float margin = Along(across, {style.padding.left, style.padding.top}) + (Breadth() - run) / 2;
    RectTransform& rect = RectOf(*group.node);
    rect.SetSize(FromAxis(axis, Along(axis, cellSize), run));
    rect.Pin(Anchor::TopLeft, FromAxis(axis, GroupStart(index), margin) * Vec2{1, -1});
}

int RecyclerView::GroupCount() const {
    return (itemCount + CellsPerGroup() - 1) / CellsPerGroup();
}

float RecyclerView::GroupPitch() const {
    // At least 1, as the scroll offset is divided by it.
    return std::max(1.f, Along(Scroll().MainAxis(), style.cellSize + style.gap));
}

float RecyclerView::GroupStart(int index) const {
    return Along(Scroll().MainAxis(), {style.padding.left, style.padding.top}) +
           static_cast<float>(index) * GroupPitch();
}

float RecyclerView::Breadth() const {
    return Along(Across(Scroll().MainAxis()), windowSize - style.padding.Total());
}

}  // namespace redoubt
