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

/// How much of the spare room lies before what is aligned.
constexpr float ShareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

/// The length of `count` equal cells with gaps between them.
constexpr float RunLength(int count, float cell, float gap) {
    return count > 0 ? static_cast<float>(count) * (cell + gap) - gap : 0;
}
/// The length of each of `count` cells that share `length`.
constexpr float CellLength(int count, float length, float gap) {
    return (length + gap) / static_cast<float>(count) - gap;
}
/// At least one.
constexpr int CellsThatFit(float length, float cell, float gap) {
    constexpr float roundingSlack = 1e-3f;
    return cell > 0 ? std::max(1, static_cast<int>((length + gap) / (cell + gap) + roundingSlack)) : 1;
}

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
    /// Across a row or a column, or both ways in a stack, in place of the layout's own.
    std::optional<Align> align;
    /// Takes no room and is left to its anchors.
    bool ignore = false;
};

}  // namespace redoubt
