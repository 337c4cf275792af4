#pragma once

#include <limits>
#include <optional>

#include "engine/core/math.h"

namespace redoubt {

enum class Axis { Horizontal, Vertical };

constexpr Axis Across(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}
constexpr float Along(Axis axis, const Vec2& v) {
    return axis == Axis::Horizontal ? v.x : v.y;
}
constexpr void SetAlong(Axis axis, Vec2& v, float value) {
    (axis == Axis::Horizontal ? v.x : v.y) = value;
}
constexpr Vec2 FromAxis(Axis axis, float along, float across) {
    return axis == Axis::Horizontal ? Vec2{along, across} : Vec2{across, along};
}

/// Where something goes in the room that it has. The start is the left or the top.
/// What has a fixed or a greatest size and cannot stretch is centred.
enum class Align { Start, Center, End, Stretch };

/// The length that something would like, and the least that it can do with.
struct Extent {
    float min = 0;
    float preferred = 0;
};

/// What a rectangle asks of the layout that it is in.
struct LayoutItem {
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    /// Fixed. None: as large as the content.
    std::optional<float> width, height;
    /// Asked for in place of the content's size, but given up when room is short.
    std::optional<float> preferredWidth, preferredHeight;
    Vec2 minSize{};
    Vec2 maxSize{Unlimited, Unlimited};
    /// Children that grow share, in these proportions, all the room that the others leave in a row or a column.
    float grow = 0;
    /// Whether it gives way when room is short: text wraps or gets smaller, a list scrolls. The longest yield first.
    bool shrink = true;
    /// Across the row or column, in place of the layout's own.
    std::optional<Align> align;
    /// Takes no room and is left to its anchors.
    bool ignore = false;
};

}  // namespace redoubt
