#pragma once

#include <any>
#include <queue>
#include <vector>

#include "engine/scene/templates.h"
#include "engine/ui/controls/scroll_rect.h"
#include "framework/common/deque.h"

namespace redoubt {

class RecycleScrollViewItem : public Component {
public:
    virtual void SetData(const std::any& data) = 0;
};

/// Shows long data in the `ScrollRect` on its node with only the lines that cover the window. Each movement of the
/// content adds or removes at most one line at either end.
class BaseRecycleView : public Component {
public:
    void SetData(std::vector<std::any> data);

    /// Of the data that the active views show; the last is below the first while there are none.
    int FirstActiveIndex() const { return firstLine * nItemsPerLine; }
    int LastActiveIndex() const { return FirstActiveIndex() + activePool.Count() - 1; }

protected:
    /// `itemTemplate` gives a node its `RecycleScrollViewItem`.
    BaseRecycleView(Template itemTemplate, Vec2 itemSize, Vec2 itemSpace, int nItemsPerLine);

private:
    enum class End { Front, Back };

    float CalculateContentLength() const;
    void InstantiateListItems();
    void CheckToRemoveBegin();
    void CheckToRemoveEnd();
    void CheckToAddBegin();
    void CheckToAddEnd();

    void AddLine(int line, End end);
    void RemoveLine(int line, End end);
    Node& SpawnItemFromPool();
    void DespawnItemToPool(Node& view);
    void ConfigureListItem(Node& view, float posLength, const std::any& data, float posSide) const;

    ScrollRect& Scroll() const { return GetNode().Require<ScrollRect>(); }
    Axis MainAxis() const { return Scroll().MainAxis(); }
    float ItemLength() const { return Along(MainAxis(), itemSize); }
    float LineGap() const { return Along(MainAxis(), itemSpace); }
    float ViewportLength() const { return Along(MainAxis(), Scroll().Viewport().Size()); }
    float StartOf(int line) const { return static_cast<float>(line) * (ItemLength() + LineGap()); }
    /// How far a line's leading edge is past the window's.
    float OffsetOf(int line) const { return StartOf(line) - Along(MainAxis(), Scroll().Offset()); }
    int LineCount() const;
    int CellsIn(int line) const;

    Template itemTemplate;
    Vec2 itemSize;
    Vec2 itemSpace;
    int nItemsPerLine;

    std::vector<std::any> lData;
    Deque<Ref<Node>> activePool;
    std::queue<Ref<Node>> inactivePool;
    int firstLine = 0;
    int lastLine = -1;
    Subscription scrolling;
};

class RecycleListView : public BaseRecycleView {
public:
    RecycleListView(Template itemTemplate, Vec2 itemSize, float itemSpace)
        : BaseRecycleView(std::move(itemTemplate), itemSize, {itemSpace, itemSpace}, 1) {}
};

class RecycleGridView : public BaseRecycleView {
public:
    RecycleGridView(Template itemTemplate, Vec2 itemSize, Vec2 itemSpace, int nItemsPerLine)
        : BaseRecycleView(std::move(itemTemplate), itemSize, itemSpace, nItemsPerLine) {}
};

}  // namespace redoubt
