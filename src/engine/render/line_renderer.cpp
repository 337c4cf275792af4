#include "engine/render/line_renderer.h"

#include <algorithm>
#include <limits>

#include "engine/render/draw_list.h"
#include "engine/render/repeats.h"
#include "engine/scene/node.h"

namespace redoubt {
namespace {

/// In half widths: how far the tip of a sharp corner may reach.
constexpr float LongestMitre = 2;

struct Joint {
    Vec2 centre;
    /// To the ribbon's left edge.
    Vec2 side;
};

Vec2 LeftOf(Vec2 from, Vec2 to) {
    const Vec2 along = Normalized(to - from);
    return {-along.y, along.x};
}

std::vector<Joint> JointsOf(std::vector<Vec2> points, float halfWidth) {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    std::vector<Joint> joints;
    for (std::size_t i = 0; points.size() >= 2 && i < points.size(); ++i) {
        const std::size_t before = std::max<std::size_t>(i, 1), after = std::min(i + 1, points.size() - 1);
        const Vec2 in = LeftOf(points[before - 1], points[before]), out = LeftOf(points[after - 1], points[after]);
        const Vec2 mitre = Normalized(in + out);
        joints.push_back({points[i], mitre * halfWidth / std::max(Dot(mitre, in), 1 / LongestMitre)});
    }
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
        start += repeats;
    }
    list.DrawTriangles(picture, mesh, {.tint = color, .additive = additive});
}

}  // namespace redoubt
