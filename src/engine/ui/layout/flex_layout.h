#pragma once

#include "engine/ui/layout/layout.h"

namespace redoubt {

/// Where spare room goes along a row or a column in which nothing grows.
enum class Justify { Start, Center, End, SpaceBetween, SpaceEvenly };

struct FlexStyle {
    Axis axis = Axis::Horizontal;
    float gap = 0;
    Insets padding{};
    Justify justify = Justify::Start;
    /// Across the axis. None: a row centres its children, and a column stretches them.
    std::optional<Align> align;
};

/// A row, from left to right, or a column, from the top down.
class FlexLayout final : public StyledLayout<FlexStyle> {
public:
    using StyledLayout::StyledLayout;

    Extent ContentWidth() override;
    Extent ContentHeight(float width) override;
    void Arrange() override;

private:
    using Children = std::vector<RectTransform*>;

    Extent Total(Axis axis, const Children& items, const std::vector<Extent>& extents) const;
    std::vector<Span> Spans(Axis axis, const Children& items, const std::vector<Extent>& extents, float length) const;
    static std::vector<Extent> Heights(const Children& items, const std::vector<Span>& columns);
};

}  // namespace redoubt
