#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/templates.h"
#include "engine/ui/ui_component.h"

namespace redoubt {

class ScrollRect;

struct RecyclerStyle {
    /// Zero across the scroll axis shares the window's breadth among a group's cells.
    Vec2 cellSize{0, 100};
    /// One makes a list; zero, as many as fit.
    int cellsPerGroup = 1;
    Vec2 gap{};
    Insets padding{};
};

/// Shows any number of items in the `ScrollRect` on its node, with only as many cells as cover the window.
/// Cells stand in groups (the rows of a vertical grid), each a node with a `FlexLayout`, which are reused whole.
class RecyclerView : public UiComponent {
public:
    /// From its first frame on.
    bool IsInitialized() const { return initialized; }
    int ItemCount() const { return itemCount; }
    /// Binds every cell in view again. The content's start stays where it is, and so does its speed.
    void SetItemCount(int count);
    int CellsPerGroup() const;
    /// The cell that shows an item, or null while that is out of view.
    Node* CellAt(int index) const;
    /// Brings the item's group to the window's start, as far as the content reaches.
    void ScrollTo(int index, float seconds = 0);
    ScrollRect& Scroll() const;

    RecyclerStyle style;
    /// Fills a new cell's node, which is named "cell".
    Template buildCell;
    /// Shows an item in a new or reused cell.
    std::function<void(Node& cell, int index)> bindCell;

protected:
    /// Overrides call this.
    void Start() override;

private:
    struct Group {
        Ref<Node> node;
        std::vector<Ref<Node>> cells;
    };

    void LateUpdate() override;
    void ShowGroupsInView();
    void SizeContent();
    void ReleaseGroupsOutside(int first, int end);
    void ShowGroup(int index);
    void PlaceGroup(const Group& group, int index) const;
    Group TakeGroup();
    int GroupCount() const;
    float GroupPitch() const;
    float GroupStart(int index) const;
    float Breadth() const;

    std::map<int, Group> shown;
    std::vector<Group> spare;
    Vec2 windowSize;
    int itemCount = 0;
    bool initialized = false;
};

}  // namespace redoubt
