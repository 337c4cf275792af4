/*
 * Turns sprites, fills, tiles, meshes and distance fields into quads of four vertices, already in
 * target pixels. Sprite drawing funnels into `AddPart`, which drops what cannot be seen and works
 * out colour and magnification; meshes and distance fields build their quads themselves. All of
 * them end in `Add`, which extends the last batch or opens a new one. The view, the transform and
 * the top clip act at the moment of the call, so changing them later does not move what is already
 * in the list.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/repeats.h"
#include "engine/render/texture.h"

namespace redoubt {
namespace {

using Corners = std::array<Vec2, 4>;
using Shading = DrawList::Shading;

constexpr Rect wholeSprite{{0, 0}, {1, 1}};

Corners CornersOf(const Rect& rect) {
    // Goes round from the minimum: 0 to 1 is the width, 0 to 3 the height. `AddPart` measures
    // along these sides, and triangles are cut along 0 to 2.
    return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

Rect BoundsOf(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return {Min(Min(a, b), Min(c, d)), Max(Max(a, b), Max(c, d))};
}

/// With premultiplied alpha, a colour that covers nothing only adds its light.
std::array<std::uint8_t, 4> Pack(Color color, bool additive) {
    const float alpha = Clamp01(color.a) * 255;
    // Colour is scaled by alpha before rounding: full red at alpha 0.5 gives 128, 0, 0, 128, or
    // 128, 0, 0, 0 if additive.
    const auto channel = [alpha](float value) { return std::uint8_t(Clamp01(value) * alpha + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(additive ? 0 : 1)};
}

Vec2 EffectOf(const Paint& paint) {
    return {Clamp01(paint.grayscale), paint.silhouette ? 1.f : 0.f};
}

Shading ShadingOf(const Paint& paint, bool opaquePicture) {
    if (paint.grayscale > 0 || paint.silhouette) return Shading::Recolored;
    // Opaque batches are drawn without blending, so the picture, the tint and the mode must all
    // leave nothing of the background showing.
    return opaquePicture && paint.tint.a >= 1 && !paint.additive ? Shading::Opaque : Shading::Blended;
}

/// Blending leaves an opaque quad as it is, and costs less than a batch of its own.
bool CanShade(Shading batch, Shading quad) {
    return batch == quad || (batch == Shading::Blended && quad == Shading::Opaque);
}

}  // namespace

void DrawList::Reset(Vec2i size) {
    targetSize = size;
    clips.clear();
    vertices.clear();
    batches.clear();
    SetView({});
}

void DrawList::SetView(const Affine& worldToTarget) {
    view = worldToTarget;
    // `toTarget` was built from the old view, so it is computed afresh, with no local transform.
    SetTransform({});
}

void DrawList::SetTransform(const Affine& localToWorld) {
    // Replaces the transform before it; transforms do not add up.
    toTarget = view * localToWorld;
    // The root of the area scale, so stretching by 2 and 8 counts as 4. The absolute value allows
    // for mirrored transforms.
    pixelScale = std::sqrt(std::abs(Cross(toTarget.xAxis, toTarget.yAxis)));
}

void DrawList::PushClip(const Rect& rect) {
    // Cutting with the area visible so far means a nested clip cannot widen the outer one. A
    // turned rectangle clips by its upright bounding box.
    clips.push_back(toTarget.Bounds(rect).Intersection(VisibleArea()));
}

void DrawList::PopClip() {
    // Needs a matching `PushClip`; popping an empty vector is undefined.
    clips.pop_back();
}

bool DrawList::IsVisible(const Rect& rect) const {
    return IsOnTarget(ToTarget(CornersOf(rect)));
}

void DrawList::Fill(const Rect& rect, Color color) {
    Draw(Sprite::White(), rect, {.tint = color});
}

void DrawList::Draw(const Sprite& sprite, const Rect& rect, const Paint& paint) {
    DrawPart(sprite, rect, wholeSprite, paint);
}

void DrawList::DrawPart(const Sprite& sprite, const Rect& rect, const Rect& part, const Paint& paint) {
    AddPart(sprite, CornersOf(rect), part, paint);
}

void DrawList::DrawQuad(const Sprite& sprite, const Corners& corners, const Paint& paint) {
    AddPart(sprite, corners, wholeSprite, paint);
}

void DrawList::DrawSliced(const Sprite& sprite, const Rect& rect, float borderScale, const Paint& paint) {
    if (!sprite.IsSliced()) return Draw(sprite, rect, paint);
    if (rect.IsEmpty()) return;

    const Insets& slice = sprite->slice;
    // Borders with no width in one direction give infinity here, which then loses in the minimum.
    // An empty rectangle has been turned away above, so this is not zero by zero.
    const Vec2 room = rect.Size() / slice.Total();
    // Borders shrink together when space is short. Two borders of 10 in a width of 15 are scaled
    // by 0.75, and the middle column, now empty, is skipped.
    const float scale = std::min({borderScale, room.x, room.y});
    const Vec2 low{slice.left, slice.bottom}, high{slice.right, slice.top};
    // Four cut lines each way: x is read for columns and y for rows. `parts` holds the same lines
    // as fractions of the sprite, so a border of 8 in a picture of 32 is cut at 0.25.
    const Corners cuts{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Corners parts{Vec2{0, 0}, low / sprite->size, Vec2{1, 1} - high / sprite->size, Vec2{1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Corners& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            if (!cell(cuts).IsEmpty()) DrawPart(sprite, cell(cuts), cell(parts), paint);
        }
    }
}

void DrawList::DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 repeats, Vec2 scroll, const Paint& paint) {
    if (!sprite) return;
    if (sprite->texture->repeats) {
        // Drops whole turns, which look the same: 7.25 becomes 0.25 and -0.25 becomes 0.75. The
        // texture coordinates then stay small, and one quad does for all the repeats.
        const Vec2 start = scroll - Vec2{std::floor(scroll.x), std::floor(scroll.y)};
        return DrawPart(sprite, rect, {start, start + repeats}, paint);
    }
    const auto within = [&rect](Vec2 fraction) { return rect.min + rect.Size() * fraction; };
    // A texture that does not wrap needs a quad for each repeat, with the cut ones at the edges
    // showing only part of the sprite.
    ForEachRepeat(repeats.y, scroll.y, [&](float bottom, float top, float v0, float v1) {
        ForEachRepeat(repeats.x, scroll.x, [&](float left, float right, float u0, float u1) {
            DrawPart(sprite, {within({left, bottom}), within({right, top})}, {{u0, v0}, {u1, v1}}, paint);
        });
    });
}

void DrawList::DrawTriangles(const Sprite& sprite, std::span<const MeshVertex> mesh, const Paint& paint) {
    if (!sprite) return;
    const auto place = [&](const MeshVertex& corner) {
        return Vertex{toTarget.Point(corner.position), sprite->Uv(corner.uv),
                      Pack(corner.color * paint.tint, paint.additive), EffectOf(paint)};
    };
    // One or two corners left over at the end are ignored.
    for (std::size_t i = 0; i + 3 <= mesh.size(); i += 3) {
        // The third corner is used twice, so that the quad's second triangle has no area and the
        // shared quad indices still fit.
        const Vertex last = place(mesh[i + 2]);
        Batch& batch =
            Add(sprite->texture, ShadingOf(paint, false), {place(mesh[i]), place(mesh[i + 1]), last, last}, 1);
        // A mesh may stretch its picture in any way.
        batch.leastMagnification = 0;
    }
}

void DrawList::DrawDistanceField(const std::shared_ptr<const Texture>& texture, const Rect& rect, Vec2 uvMin,
                                 Vec2 uvMax, Color color, float edge, float sharpness) {
    const Corners at = ToTarget(CornersOf(rect)), uvs = CornersOf({uvMin, uvMax});
    if (color.a <= 0 || !IsOnTarget(at)) return;
    const auto packed = Pack(color, false);
    Quad quad;
    // The effect slot, which holds grayscale and silhouette for sprites, carries the edge and the
    // sharpness here.
    for (int i = 0; i < 4; ++i) quad[i] = {at[i], uvs[i], packed, {edge, sharpness}};
    Add(texture, Shading::DistanceField, quad, 1);
}

Rect DrawList::VisibleArea() const {
    return clips.empty() ? Rect{{}, Vec2(targetSize)} : clips.back();
}

Corners DrawList::ToTarget(const Corners& corners) const {
    return {toTarget.Point(corners[0]), toTarget.Point(corners[1]), toTarget.Point(corners[2]),
            toTarget.Point(corners[3])};
}

bool DrawList::IsOnTarget(const Corners& corners) const {
    const auto& [a, b, c, d] = corners;
    // Tests bounding boxes, so a turned quad can pass although it misses the area; it costs a quad
    // but changes no pixel.
    return VisibleArea().Overlaps(BoundsOf(a, b, c, d));
}

void DrawList::AddPart(const Sprite& sprite, const Corners& corners, const Rect& part, const Paint& paint) {
    // Without alpha even additive paint adds nothing, since `Pack` scales the light by it.
    if (!sprite || paint.tint.a <= 0) return;
    const Corners at = ToTarget(corners);
    if (!IsOnTarget(at)) return;

    const Rect uv{sprite->Uv(part.min), sprite->Uv(part.max)};
    const Corners uvs = CornersOf(uv);
    const auto color = Pack(paint.tint, paint.additive);
    Quad quad;
    for (int i = 0; i < 4; ++i) quad[i] = {at[i], uvs[i], color, EffectOf(paint)};

    const Vec2 texels = uv.Size() * Vec2(sprite->texture->size);
    // Target pixels for each texel along both sides: 64 pixels over 32 texels give 2. Flipped
    // texture coordinates make this negative, so the absolute values are compared.
    const Vec2 magnification = Vec2{Distance(at[0], at[1]), Distance(at[0], at[3])} / texels;
    Add(sprite->texture, ShadingOf(paint, sprite->opaque), quad,
        std::min(std::abs(magnification.x), std::abs(magnification.y)));
}

DrawList::Batch& DrawList::Add(const std::shared_ptr<const Texture>& texture, Shading shading, const Quad& quad,
                               float magnification) {
    const auto clip = clips.empty() ? std::nullopt : std::optional(clips.back());
    // Only the last batch can be extended, which keeps the list in painting order; joining across
    // batches is left to `PlanDrawCalls`.
    const bool continues = !batches.empty() && batches.back().texture == texture &&
                           CanShade(batches.back().shading, shading) && batches.back().clip == clip;
    const Rect bounds = BoundsOf(quad[0].position, quad[1].position, quad[2].position, quad[3].position);
    // Starts with no quads, as the lines below count this one in. The first quad's number is read
    // before the vertices are added.
    if (!continues) batches.push_back({texture, shading, clip, vertices.size() / 4, 0, bounds, magnification});

    Batch& batch = batches.back();
    ++batch.quadCount;
    batch.bounds = {Min(batch.bounds.min, bounds.min), Max(batch.bounds.max, bounds.max)};
    batch.leastMagnification = std::min(batch.leastMagnification, magnification);
    batch.mostMagnification = std::max(batch.mostMagnification, magnification);
    vertices.insert(vertices.end(), quad.begin(), quad.end());
    // Valid until the next call, since adding another batch can move the vector.
    return batch;
}

}  // namespace redoubt
