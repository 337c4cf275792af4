/*
 * Turns glyph outlines into distance fields and packs them into shared texture pages. The first
 * request for a glyph scales its outline to texels, gathers distances and windings edge by edge,
 * finds room on a page and writes the field there. Later requests get the stored image, and
 * references to it hold while others are added, because a map does not move its entries.
 */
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

constexpr int pageExtent = 1024;
constexpr int fieldReach = GlyphImage::reachTexels;

/// Gathers the distance field of an outline given in texels, with texel centres on whole numbers.
class FieldBuilder {
public:
    // Distances start at the reach, 13 texels, and only shrink, which caps them there.
    explicit FieldBuilder(Vec2i size)
        : size(size), nearest(size.x * size.y, fieldReach), windingSteps(size.x * size.y) {}

    void Add(Vec2 from, Vec2 to) {
        const Vec2 low = Min(from, to), high = Max(from, to);
        for (int y = std::max(0, int(low.y) - fieldReach); y < std::min(size.y, int(high.y) + fieldReach + 1); ++y) {
            for (int x = std::max(0, int(low.x) - fieldReach); x < std::min(size.x, int(high.x) + fieldReach + 1);
                 ++x) {
                float& distance = nearest[y * size.x + x];
                distance = std::min(distance, DistanceToSegment(Vec2(Vec2i{x, y}), from, to));
            }
            // The lower end counts and the upper does not, so a corner where two edges meet on a
            // row is not counted twice. Level edges drop out, which also keeps the division below
            // from being by zero.
            if (y < low.y || y >= high.y) continue;
            const float crossing = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
            // Marks the first texel centre at or right of the crossing; `WriteRow` sums these
            // steps from the left.
            windingSteps[y * size.x + int(std::ceil(crossing))] += to.y > from.y ? 1 : -1;
        }
    }

    void WriteRow(int y, std::span<std::uint8_t> row) const {
        int winding = 0;
        for (int x = 0; x < size.x; ++x) {
            winding += windingSteps[y * size.x + x];
            const float inside = nearest[y * size.x + x] * (winding != 0 ? 1 : -1);
            // On the outline this gives 128, at 13 texels inside 255 and at 13 outside 0; 6.5
            // inside gives 191.
            row[x] = std::uint8_t(std::lround(255 * (0.5f + inside / (2 * fieldReach))));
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
        // An empty image is stored too, so a space is asked for its outline only once.
        if (isNew) entry->second = Paint(face.Outline(glyph));
        return entry->second;
    }

private:
    Vec2i Allocate(Vec2i size) {
        if (cursor.x + size.x > pageExtent) cursor = {0, shelfEnd};
        if (!page || cursor.y + size.y > pageExtent) {
            // Images painted earlier keep the full page alive through their own pointers.
            page = std::make_shared<Texture>(Vec2i{pageExtent, pageExtent},
                                             Texture::DistanceField(pageExtent * pageExtent));
            cursor = {0, 0};
            shelfEnd = 0;
        }
        shelfEnd = std::max(shelfEnd, cursor.y + size.y);
        return std::exchange(cursor, Vec2i{cursor.x + size.x, cursor.y});
    }

    GlyphImage Paint(const std::vector<OutlineEdge>& outline) {
        if (outline.empty()) return {};
        constexpr float texelScale = GlyphImage::texelsPerEm;
        Vec2 low = outline.front().from, high = low;
        for (const OutlineEdge& edge : outline) {
            // End points are enough: contours are closed, so each start is also some edge's end.
            low = Min(low, edge.to);
            high = Max(high, edge.to);
        }
        const Rect area = Rect{low * texelScale, high * texelScale}.Expanded(fieldReach);
        const Vec2 corner = area.min;
        const Vec2i size{int(std::ceil(area.Width())), int(std::ceil(area.Height()))};

        FieldBuilder field(size);
        // Texel 0 has its centre half a texel in from the corner. For an outline from 0 to 32
        // texels the corner is -13 and the field 58 wide; the left edge lands at 12.5, between
        // texels 12 and 13.
        const Vec2 firstCentre = corner + Vec2{0.5f, 0.5f};
        for (const OutlineEdge& edge : outline)
            field.Add(edge.from * texelScale - firstCentre, edge.to * texelScale - firstCentre);

        const Vec2i at = Allocate(size);
        const std::span texels = std::get<Texture::DistanceField>(page->source);
        for (int y = 0; y < size.y; ++y) field.WriteRow(y, texels.subspan((at.y + y) * pageExtent + at.x));
        ++page->version;
        return {page, corner / texelScale, (corner + Vec2(size)) / texelScale, Vec2(at) / float(pageExtent),
                Vec2(at + size) / float(pageExtent)};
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
