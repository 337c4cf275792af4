#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/stream.h"
#include "engine/scene/component.h"

namespace redoubt {

class RectTransform;
class View;

/// The grid on which a tree's nodes stand: spread evenly over its area, and centred in it.
struct TreeShape {
    /// From the area's middle, for a column and a row counted from the top left.
    Vec2 PointOf(Vec2i cell, Vec2 area) const;

    int columns = 1, rows = 1;
    Vec2 maxRange{400, 400};
};

/// Where the upgrade tree or the skill cards are laid out: nodes on a grid, and beneath them connectors that are lit
/// while the node they lead to is open. It follows changes of its own size.
class TreeBoard : public Component {
public:
    View Build();

    /// Empties it.
    void Reset(const TreeShape& newShape);
    /// The parent for the node of that cell, which keeps the place when the tutorial lifts the node.
    Node& AddPlace(Vec2i cell);
    /// `raise` lifts both of its ends above the middles of their cells. Without `isOpen` it keeps the connector's own
    /// look.
    void AddLine(Vec2i from, Vec2i to, const std::optional<Stream<bool>>& isOpen, float raise = 0);

private:
    struct Place {
        Vec2i cell;
        Ref<RectTransform> rect;
    };
    struct Line {
        Vec2i from, to;
        float raise;
        Ref<RectTransform> rect;
    };

    void LateUpdate() override;
    void Arrange(const Place& place) const;
    void Arrange(const Line& line) const;

    Ref<Node> parentLine, parentItem;
    TreeShape shape;
    Vec2 area;
    std::vector<Place> places;
    std::vector<Line> lines;
};

}  // namespace redoubt
