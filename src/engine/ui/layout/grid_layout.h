#pragma once

#include "engine/ui/layout/layout.h"

namespace redoubt {

struct GridStyle {
    /// Zero: as many as fit.
    int columns = 0;
    /// A width of zero shares the grid's among the columns; a height of zero is that of each row's tallest child.
    Vec2 cellSize{};
    Vec2 gap{};
    Insets padding{};
    /// Of the cells as a block, within the grid's width.
    Align align = Align::Center;
    /// Centres a last row that is not full.
    bool centerLastRow = false;
};

/// Fills rows of equal cells, from the top left.
class GridLayout final : public StyledLayout<GridStyle> {
public:
    using StyledLayout::StyledLayout;

    Extent ContentWidth() override;
    Extent ContentHeight(float width) override;
    void Arrange() override;

private:
    struct Cells {
        std::vector<RectTransform*> items;
        int columns;
        float width;
        std::vector<float> rowHeights;
    };

    Extent CellWidth(const std::vector<RectTransform*>& items) const;
    Cells Divide(float width) const;
    static Span ColumnOf(RectTransform& item, Span cell);
};

}  // namespace redoubt
