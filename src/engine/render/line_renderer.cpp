/*
 * Turns a line of points into a strip of textured triangles. The points become joints,
 * cross-sections of the ribbon with a centre and a vector to the left edge, and corners get a
 * mitred one. Each stretch between two joints is cut where the sprite repeats, and the pattern's
 * position carries over from one stretch to the next. Everything stays in the node's space, which
 * the draw list's transform takes to the world.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <limits>

#include "engine/render/draw_list.h"
#include "engine/render/repeats.h"
#include "engine/scene/node.h"

namespace redoubt {
namespace {

/// In half widths: how far the tip of a sharp corner may reach.
constexpr float longestMitre = 2;

struct Joint {
    Vec2 centre;
    /// To the ribbon's left edge.
    Vec2 side;
};

Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 along = Normalized(to - from);
    return {-along.y, along.x};
}

/// The ribbon is square again a little to either side of a corner, or the mitre would skew the pattern all along.
void AddCorner(std::vector<Joint>& joints, Vec2 before, Vec2 corner, Vec2 after, float halfWidth) {
    const Vec2 in = LeftOf(before, corner), out = LeftOf(corner, after);
    const Vec2 mitre = Normalized(in + out);
    // The mitre lengthens as the turn sharpens: a right angle gives a dot product of 0.71 and a
    // side of 1.41 half widths. Turns beyond 120 degrees bring it below 0.5, where the limit holds
    // the side at 2 half widths.
    const Vec2 side = mitre * halfWidth / std::max(Dot(mitre, in), 1 / longestMitre);
    const float reach = std::abs(Cross(side, in));
    // Each corner may claim less than half of a segment, so the square joints of two neighbouring
    // corners cannot pass each other; where a segment is too short, they are left out.
    if (2 * reach < Distance(before, corner)) joints.push_back({MoveTowards(corner, before, reach), in * halfWidth});
    joints.push_back({corner, side});
    if (2 * reach < Distance(corner, after)) joints.push_back({MoveTowards(corner, after, reach), out * halfWidth});
}

std::vector<Joint> JointsOf(std::vector<Vec2> points, float halfWidth) {
    // A segment between equal neighbours would have no direction for `LeftOf`.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2) return {};
    const std::size_t last = points.size() - 1;
    std::vector<Joint> joints{{points[0], LeftOf(points[0], points[1]) * halfWidth}};
    for (std::size_t i = 1; i < last; ++i) AddCorner(joints, points[i - 1], points[i], points[i + 1], halfWidth);
    joints.push_back({points[last], LeftOf(points[last - 1], points[last]) * halfWidth});
    return joints;
}

Joint Between(const Joint& a, const Joint& b, float t) {
    return {Lerp(a.centre, b.centre, t), Lerp(a.side, b.side, t)};
}

void AddPiece(std::vector<MeshVertex>& mesh, const Joint& from, const Joint& to, float fromU, float toU) {
    const MeshVertex a{from.centre - from.side, {fromU, 0}}, b{to.centre - to.side, {toU, 0}};
    const MeshVertex c{to.centre + to.side, {toU, 1}}, d{from.centre + from.side, {fromU, 1}};
    mesh.insert(mesh.end(), {a, b, c, a, c, d});
}

}  // namespace

float LineRenderer::DistanceTo(Vec2 world) const {
    const Vec2 point = GetNode().WorldTransform().Inverse().Point(world);
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The first point is paired with itself, so a single point still has a distance.
        nearest = std::min(nearest, DistanceToSegment(point, points[i > 0 ? i - 1 : 0], points[i]));
    }
    return nearest;
}

void LineRenderer::Draw(DrawList& list) {
    if (width <= 0) return;
    const Sprite picture = sprite ? sprite : Sprite::White();
    const float repeat = repeatLength > 0 ? repeatLength : width * picture->size.x / picture->size.y;
    const std::vector<Joint> joints = JointsOf(points, width / 2);

    // Cut at every repeat, so that any sprite will do, also one that shares its texture.
    std::vector<MeshVertex> mesh;
    float start = scroll;
    for (std::size_t i = 1; i < joints.size(); ++i) {
        const Joint &from = joints[i - 1], &to = joints[i];
        const float repeats = sprite ? Distance(from.centre, to.centre) / repeat : 1;
        ForEachRepeat(repeats, start, [&](float begin, float end, float beginU, float endU) {
            AddPiece(mesh, Between(from, to, begin), Between(from, to, end), beginU, endU);
        });
        // With 1.25 repeats on this stretch, an unscrolled pattern enters the next one a quarter
        // into the sprite.
        start += repeats;
    }
    list.DrawTriangles(picture, mesh, {.tint = color, .additive = additive});
}

}  // namespace redoubt
