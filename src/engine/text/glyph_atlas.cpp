#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "engine/core/global.h"
#include "engine/render/texture.h"
#include "engine/text/font_face.h"

namespace redoubt {
namespace {

constexpr int PageExtent = 1024;
constexpr int Reach = GlyphImage::ReachTexels;

/// Gathers the distance field of an outline given in texels, with texel centres on whole numbers.
class FieldBuilder {
public:
    explicit FieldBuilder(Vec2i size) : size(size), nearest(size.x * size.y, Reach), windingSteps(size.x * size.y) {}

    void Add(Vec2 from, Vec2 to) {
        const Vec2 low = Min(from, to), high = Max(from, to);
        for (int y = std::max(0, int(low.y) - Reach); y < std::min(size.y, int(high.y) + Reach + 1); ++y) {
            for (int x = std::max(0, int(low.x) - Reach); x < std::min(size.x, int(high.x) + Reach + 1); ++x) {
                float& distance = nearest[y * size.x + x];
                distance = std::min(distance, DistanceToSegment(Vec2(Vec2i{x, y}), from, to));
            }
            if (y < low.y || y >= high.y) continue;
            const float crossing = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
            windingSteps[y * size.x + int(std::ceil(crossing))] += to.y > from.y ? 1 : -1;
        }
    }

    void WriteRow(int y, std::span<std::uint8_t> row) const {
        int winding = 0;
        for (int x = 0; x < size.x; ++x) {
            winding += windingSteps[y * size.x + x];
            const float inside = nearest[y * size.x + x] * (winding != 0 ? 1 : -1);
            row[x] = std::uint8_t(std::lround(255 * (0.5f + inside / (2 * Reach))));
        }
    }

private:
    Vec2i size;
    std::vector<float> nearest;
    std::vector<int> windingSteps;
};

/// Fills pages shelf by shelf.
class GlyphAtlas {
public:
    const GlyphImage& Get(FontFace& face, std::uint32_t glyph) {
        const auto [entry, isNew] = images.try_emplace({&face, glyph});
        if (isNew) entry->second = Paint(face.Outline(glyph));
        return entry->second;
    }

private:
    Vec2i Allocate(Vec2i size) {
        if (cursor.x + size.x > PageExtent) cursor = {0, shelfEnd};
        if (!page || cursor.y + size.y > PageExtent) {
            page = std::make_shared<Texture>(Vec2i{PageExtent, PageExtent},
                                             Texture::DistanceField(PageExtent * PageExtent));
            cursor = {0, 0};
            shelfEnd = 0;
        }
        shelfEnd = std::max(shelfEnd, cursor.y + size.y);
        return std::exchange(cursor, Vec2i{cursor.x + size.x, cursor.y});
    }

    GlyphImage Paint(const std::vector<OutlineEdge>& outline) {
        if (outline.empty()) return {};
        constexpr float Scale = GlyphImage::TexelsPerEm;
        Vec2 low = outline.front().from, high = low;
        for (const OutlineEdge& edge : outline) {
            low = Min(low, edge.to);
            high = Max(high, edge.to);
        }
        const Rect area = Rect{low * Scale, high * Scale}.Expanded(Reach);
        const Vec2 corner = area.min;
        const Vec2i size{int(std::ceil(area.Width())), int(std::ceil(area.Height()))};

        FieldBuilder field(size);
        const Vec2 firstCentre = corner + Vec2{0.5f, 0.5f};
        for (const OutlineEdge& edge : outline)
            field.Add(edge.from * Scale - firstCentre, edge.to * Scale - firstCentre);

        const Vec2i at = Allocate(size);
        const std::span texels = std::get<Texture::DistanceField>(page->source);
        for (int y = 0; y < size.y; ++y) field.WriteRow(y, texels.subspan((at.y + y) * PageExtent + at.x));
        ++page->version;
        return {page, corner / Scale, (corner + Vec2(size)) / Scale, Vec2(at) / float(PageExtent),
                Vec2(at + size) / float(PageExtent)};
    }

    std::map<std::pair<const FontFace*, std::uint32_t>, GlyphImage> images;
    std::shared_ptr<Texture> page;
    Vec2i cursor{};
    int shelfEnd = 0;
};

Global<GlyphAtlas> atlas;

}  // namespace

const GlyphImage& GlyphImage::Of(FontFace& face, std::uint32_t glyph) {
    return atlas->Get(face, glyph);
}

}  // namespace redoubt
