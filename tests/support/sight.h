#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/raycast.h"

namespace redoubt {

class Text;

/// Where a node can be tapped, or why it cannot.
struct Aim {
    std::optional<Vec2> point;
    std::string obstacle;
};

/// The interface as it stands in one frame: what is neither hidden, faded out nor scaled to nothing. What a list has
/// scrolled out of view counts as shown.
class Sight {
public:
    Sight();

    /// All in drawing order.
    std::vector<Node*> Named(std::string_view name) const;
    std::vector<Text*> Labels(const Node* within = nullptr) const;
    /// The labels that show exactly this or, if there are none, those that hold it.
    std::vector<Node*> Showing(std::string_view text) const;
    /// A point on each control that a tap would reach.
    std::vector<Vec2> TapPoints() const;

    Aim AimAt(const Node& target) const;
    std::string Describe(const Node* within) const;

private:
    static bool IsSeen(const ShownRect& shown);
    const ShownRect* Entry(const Node& node) const;
    std::string ObstacleAt(const ShownRect& target, Vec2 point) const;

    std::vector<ShownRect> rects;
};

}  // namespace redoubt
