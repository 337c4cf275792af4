/*
 * Keeps views for one unbroken run of lines, firstLine to lastLine, and shifts that run as the
 * content scrolls. SetData retires the old views, sizes the content and fills the window; from
 * then on scroll events trim and extend the run. Lines enter and leave at the two ends of
 * activePool, and views that leave wait hidden in inactivePool for reuse.
 */
#include "framework/scroll/recycle_view.h"

namespace redoubt {

BaseRecycleView::BaseRecycleView(Template itemTemplate, Vec2 itemSize, Vec2 itemSpace, int nItemsPerLine)
    : itemTemplate(std::move(itemTemplate)),
      itemSize(itemSize),
      itemSpace(itemSpace),
      nItemsPerLine(std::max(1, nItemsPerLine)) {}

void BaseRecycleView::SetData(std::vector<std::any> data) {
    while (activePool.Count() > 0) DespawnItemToPool(*activePool.Dequeue_begin());
    lData = std::move(data);
    scrolling = Scroll().onValueChanged.Subscribe([this] {
        if (lData.empty()) return;
        CheckToRemoveBegin();
        CheckToRemoveEnd();
        CheckToAddBegin();
        CheckToAddEnd();
    });
    Scroll().Content().SetLength(MainAxis(), CalculateContentLength());
    Scroll().SetOffset({});
    InstantiateListItems();
}

int BaseRecycleView::LineCount() const {
    // Rounds up: 7 items at 3 per line give (7 + 2) / 3 = 3 lines.
    return (static_cast<int>(lData.size()) + nItemsPerLine - 1) / nItemsPerLine;
}

int BaseRecycleView::CellsIn(int line) const {
    return std::min(nItemsPerLine, static_cast<int>(lData.size()) - line * nItemsPerLine);
}

float BaseRecycleView::CalculateContentLength() const {
    // No gap follows the last line: 3 lines of 100 with gaps of 10 give 330 - 10 = 320. With no
    // lines the result would be minus one gap, hence the bound at 0.
    return std::max(0.f, StartOf(LineCount()) - LineGap());
}

void BaseRecycleView::InstantiateListItems() {
    firstLine = 0;
    lastLine = -1;
    while (lastLine + 1 < LineCount() && (lastLine < 0 || StartOf(lastLine + 1) < ViewportLength()))
        AddLine(++lastLine, End::Back);
}

// The only line stays even when it is out of view: the next ones are placed from it.
void BaseRecycleView::CheckToRemoveBegin() {
    if (firstLine < lastLine && OffsetOf(firstLine) + ItemLength() < 0) RemoveLine(firstLine++, End::Front);
}

void BaseRecycleView::CheckToRemoveEnd() {
    if (firstLine < lastLine && OffsetOf(lastLine) > ViewportLength()) RemoveLine(lastLine--, End::Back);
}

void BaseRecycleView::CheckToAddBegin() {
    // The line before ends one gap ahead of this one, so it comes into view once this offset
    // exceeds the gap: with a gap of 10 and an offset of 15, its last 5 units show.
    if (firstLine > 0 && OffsetOf(firstLine) > LineGap()) AddLine(--firstLine, End::Front);
}

void BaseRecycleView::CheckToAddEnd() {
    if (lastLine + 1 < LineCount() && OffsetOf(lastLine + 1) < ViewportLength()) AddLine(++lastLine, End::Back);
}

void BaseRecycleView::AddLine(int line, End end) {
    // Cells spread from the middle of the line: 3 cells at a pitch of 110 lie at -110, 0 and 110.
    // The sign turns for a horizontal list because y grows upwards, which keeps cell 0 on top.
    const float pitch = Along(Across(MainAxis()), itemSize + itemSpace) * (MainAxis() == Axis::Vertical ? 1.f : -1.f);
    const float middleCell = static_cast<float>(nItemsPerLine - 1) / 2;
    for (int cell = 0; cell < CellsIn(line); ++cell) {
        Node& view = SpawnItemFromPool();
        end == End::Front ? activePool.Enqueue_begin(view) : activePool.Enqueue_end(view);
        ConfigureListItem(view, StartOf(line), lData[line * nItemsPerLine + cell],
                          (static_cast<float>(cell) - middleCell) * pitch);
    }
}

void BaseRecycleView::RemoveLine(int line, End end) {
    // Views in the pool carry no line number, so this count must equal what AddLine put in. A line
    // added at the front lies there in reverse, which does not matter because lines leave whole.
    for (int cell = 0; cell < CellsIn(line); ++cell) {
        DespawnItemToPool(*(end == End::Front ? activePool.Dequeue_begin() : activePool.Dequeue_end()));
    }
}

Node& BaseRecycleView::SpawnItemFromPool() {
    if (inactivePool.empty()) return Instantiate(itemTemplate, Scroll().Content().GetNode(), "item");
    Node& view = *inactivePool.front();
    inactivePool.pop();
    view.SetActive(true);
    return view;
}

void BaseRecycleView::DespawnItemToPool(Node& view) {
    view.SetActive(false);
    inactivePool.emplace(view);
}

void BaseRecycleView::ConfigureListItem(Node& view, float posLength, const std::any& data, float posSide) const {
    RectTransform& rect = RectOf(view);
    rect.SetSize(itemSize);
    if (MainAxis() == Axis::Vertical) {
        rect.Pin(Anchor::Top, {posSide, -posLength});
    } else {
        rect.Pin(Anchor::Left, {posLength, posSide});
    }
    view.Require<RecycleScrollViewItem>().SetData(data);
}

}  // namespace redoubt
