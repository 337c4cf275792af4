#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <numbers>

namespace redoubt {

inline constexpr float degToRad = std::numbers::pi_v<float> / 180;
inline constexpr float radToDeg = 180 / std::numbers::pi_v<float>;

/// A point or an offset, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }

    friend constexpr Vec2 operator-(Vec2 v) { return {-v.x, -v.y}; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
    friend constexpr Vec2 operator/(Vec2 v, float s) { return {v.x / s, v.y / s}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

/// A grid cell or a size in pixels.
struct Vec2i {
    int x = 0;
    int y = 0;

    constexpr explicit operator Vec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    constexpr Vec2i& operator+=(Vec2i v) { return *this = *this + v; }
    constexpr Vec2i& operator-=(Vec2i v) { return *this = *this - v; }

    friend constexpr Vec2i operator-(Vec2i v) { return {-v.x, -v.y}; }
    friend constexpr Vec2i operator+(Vec2i a, Vec2i b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2i operator-(Vec2i a, Vec2i b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2i operator*(Vec2i v, int s) { return {v.x * s, v.y * s}; }
    friend constexpr auto operator<=>(Vec2i, Vec2i) = default;
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr float SqrLength(Vec2 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return std::sqrt(SqrLength(v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
constexpr Vec2 Min(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
constexpr Vec2 Max(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Not clamped: a `t` outside 0..1 overshoots.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

/// The zero vector for one too short to have a direction.
Vec2 Normalized(Vec2 v);
/// The unit vector `degrees` anticlockwise from +x.
Vec2 Direction(float degrees);
/// Degrees anticlockwise from +x, in -180..180.
float AngleOf(Vec2 v);
Vec2 Rotated(Vec2 v, float degrees);
/// The same angle in [0, 360).
float WrapAngle(float degrees);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    constexpr Rect Intersection(Rect other) const { return {Max(min, other.min), Min(max, other.max)}; }
    constexpr bool Overlaps(Rect other) const { return !Intersection(other).IsEmpty(); }
    constexpr Rect Expanded(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }

    friend constexpr bool operator==(Rect, Rect) = default;
};

/// Distances in from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float horizontal, float vertical) {
        return {horizontal, vertical, horizontal, vertical};
    }

    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    constexpr Rect Shrink(Rect rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }

    friend constexpr bool operator==(Insets, Insets) = default;
};

/// Straight (not premultiplied) colour, 0..1 a channel. White by default, so it tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A 2D transform: where the two axes and the origin of one space lie in another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    /// The smallest upright rectangle around the transformed one.
    Rect Bounds(Rect rect) const;
    /// A transform that has collapsed to a line or a point inverts to one that maps everything to zero.
    Affine Inverse() const;

    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Vector(inner.xAxis), outer.Vector(inner.yAxis), outer.Point(inner.origin)};
    }
};

}  // namespace redoubt
