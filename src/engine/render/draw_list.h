#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/math.h"

namespace redoubt {

/// How a picture is put on the screen.
struct Paint {
    Color tint{1, 1, 1, 1};
    /// From 0, full colour, to 1, grey.
    float grayscale = 0;
    /// Adds its light to what is behind instead of covering it.
    bool additive = false;
    /// Only the picture's shape, in the tint.
    bool silhouette = false;
};

/// A corner of a triangle. `uv` runs from (0, 0) at the sprite's bottom left to (1, 1) at its top right.
struct MeshVertex {
    Vec2 position{};
    Vec2 uv{};
    Color color{1, 1, 1, 1};
};

/// A picture written down as triangles, back to front. Building one needs no graphics device. Shapes are given in
/// local coordinates, which `SetTransform` and then `SetView` take to the target's pixels.
class DrawList {
public:
    enum class Shading : std::uint8_t { Opaque, Blended, Recolored, DistanceField };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        std::array<std::uint8_t, 4> color;
        /// Recolored: grayscale and silhouette. DistanceField: the edge's value and its sharpness.
        Vec2 effect;
    };

    /// Consecutive quads that one draw call can take.
    struct Batch {
        std::shared_ptr<const Texture> texture;
        Shading shading;
        std::optional<Rect> clip;
        std::size_t firstQuad = 0, quadCount = 0;
        /// Holds every quad, in target pixels.
        Rect bounds{};
        /// How many target pixels its quads give a texel, which tells how much of the texture's detail shows.
        float leastMagnification = 0, mostMagnification = 0;
    };

    DrawList() = default;
    explicit DrawList(Vec2i targetSize) : targetSize(targetSize) {}
    /// Empties the list, keeping its memory.
    void Reset(Vec2i targetSize);

    /// World to target pixels.
    void SetView(const Affine& worldToTarget);
    /// Local to world.
    void SetTransform(const Affine& localToWorld);
    /// How many target pixels one local unit covers.
    float PixelScale() const { return pixelScale; }

    /// Until the matching `PopClip`, shows only what lies within the upright box around `rect` and every outer clip.
    void PushClip(const Rect& rect);
    void PopClip();
    /// False if nothing drawn within `rect` could show.
    bool IsVisible(const Rect& rect) const;

    void Fill(const Rect& rect, Color color);
    /// Stretches the sprite over `rect`. Here and below, no sprite draws nothing.
    void Draw(const Sprite& sprite, const Rect& rect, const Paint& paint = {});
    /// Stretches `part` of the sprite, in fractions from its bottom left, over `rect`.
    void DrawPart(const Sprite& sprite, const Rect& rect, const Rect& part, const Paint& paint = {});
    /// Stretches only the middle. A reference pixel of border is `borderScale` local units, or less if they don't fit.
    void DrawSliced(const Sprite& sprite, const Rect& rect, float borderScale, const Paint& paint = {});
    /// Repeats the sprite `repeats` times over `rect`, starting `scroll` sprites into the pattern.
    void DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 repeats, Vec2 scroll, const Paint& paint = {});
    /// The corners are those of the sprite's bottom left, bottom right, top right and top left.
    void DrawQuad(const Sprite& sprite, const std::array<Vec2, 4>& corners, const Paint& paint = {});
    /// Three vertices to a triangle. Use `Sprite::White()` for plain colours.
    void DrawTriangles(const Sprite& sprite, std::span<const MeshVertex> vertices, const Paint& paint = {});
    /// Fills where the texture, a distance field, is above `edge`, fading in over 1 / `sharpness` of its range.
    void DrawDistanceField(const std::shared_ptr<const Texture>& texture, const Rect& rect, Vec2 uvMin, Vec2 uvMax,
                           Color color, float edge, float sharpness);

    Vec2i TargetSize() const { return targetSize; }
    /// Four to a quad, in target pixels.
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    using Quad = std::array<Vertex, 4>;

    Rect VisibleArea() const;
    std::array<Vec2, 4> ToTarget(const std::array<Vec2, 4>& corners) const;
    bool IsOnTarget(const std::array<Vec2, 4>& corners) const;
    void AddPart(const Sprite& sprite, const std::array<Vec2, 4>& corners, const Rect& part, const Paint& paint);
    Batch& Add(const std::shared_ptr<const Texture>& texture, Shading shading, const Quad& quad, float magnification);

    Vec2i targetSize{};
    Affine view, toTarget;
    float pixelScale = 1;
    std::vector<Rect> clips;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace redoubt
