#pragma once

#include "engine/ui/layout/grid_layout.h"

namespace redoubt {

/// On its first frame, sizes the cells of the grid on its node so that this many columns and rows fill it.
class DynamicGridLayoutSize : public Component {
public:
    DynamicGridLayoutSize(int columnCount, int rowCount) : counts{std::max(1, columnCount), std::max(1, rowCount)} {}

private:
    void Start() override {
        RectTransform& panel = RectOf(GetNode());
        panel.ForceLayout();
        GridStyle& grid = GetNode().Require<GridLayout>().EditStyle();
        const Vec2 cells(counts);
        grid.columns = counts.x;
        grid.cellSize = (panel.Size() - grid.padding.Total() - grid.gap * (cells - Vec2{1, 1})) / cells;
    }

    Vec2i counts;
};

}  // namespace redoubt
