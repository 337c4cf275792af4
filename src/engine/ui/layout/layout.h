#pragma once

#include <vector>

#include "engine/ui/ui_component.h"

namespace redoubt {

/// Places its node's children, and makes the node ask for the room that they need. Inactive, doomed and ignored
/// children take none. While it is disabled, the children stay where they are.
class Layout : public UiComponent {
public:
    bool HasContentSize() const override { return true; }
    virtual void Arrange() = 0;

protected:
    struct Span {
        float start, length;
    };

    std::vector<RectTransform*> Items() const;
    /// `x` runs from the left edge and `y` down from the top.
    void Place(RectTransform& item, Span x, Span y) const;
    /// Where an item that asks for `extent` along `axis` goes within `room`.
    static Span Aligned(const RectTransform& item, Axis axis, Extent extent, Align align, Span room);
    /// What is left of `length` within the padding.
    static Span Inner(Insets padding, Axis axis, float length);
    static Extent Padded(Insets padding, Axis axis, Extent extent);
    static Extent Largest(const std::vector<Extent>& extents);
    static std::vector<Extent> Widths(const std::vector<RectTransform*>& items);
};

/// A layout with its settings: `node.Add<FlexLayout>(FlexStyle{.gap = 16})`.
template <class Settings>
class StyledLayout : public Layout {
public:
    explicit StyledLayout(Settings style = {}) : style(style) {}

    const Settings& Style() const { return style; }
    /// For changing it: `layout.EditStyle().gap = 8`.
    Settings& EditStyle() {
        GetRect().InvalidateLayout();
        return style;
    }

private:
    Settings style;
};

}  // namespace redoubt
