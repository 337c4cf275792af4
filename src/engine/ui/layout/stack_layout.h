#pragma once

#include "engine/ui/layout/layout.h"

namespace redoubt {

struct StackStyle {
    Insets padding{};
    Align horizontal = Align::Stretch;
    Align vertical = Align::Stretch;
};

/// Lays its children over each other, and is as large as the largest. With one child it is a frame with padding.
class StackLayout final : public StyledLayout<StackStyle> {
public:
    using StyledLayout::StyledLayout;

    Extent ContentWidth() override;
    Extent ContentHeight(float width) override;
    void Arrange() override;

private:
    Span ColumnOf(RectTransform& item, float width) const;
};

}  // namespace redoubt
