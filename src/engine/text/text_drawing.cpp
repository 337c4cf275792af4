/*
 * Draws a finished layout in passes. Inline sprites go to the draw list at once, while visible
 * glyphs are collected with their distance-field images. These are then drawn as underlay, outline
 * and letters, one whole pass after another, so that no outline covers a neighbouring letter. The
 * passes use the same images and differ in colour, offset and weight.
 */
#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace redoubt {
namespace {

/// In ems. The fonts are bold already, so <b> only thickens them.
constexpr float boldWeight = 0.018f;
// With the bold weight on top, a glyph grows by at most 0.158 em.
constexpr float widestOutline = 0.14f;

Color Shown(Color color, const TextPaint& paint) {
    color = color * paint.tint;
    // The weights follow the eye's sensitivity: pure red at full grayscale becomes 0.299 in each
    // channel. Alpha is kept.
    const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return Lerp(color, {grey, grey, grey, color.a}, Clamp01(paint.grayscale));
}

/// Draws the glyph grown by `weight` ems on every side.
void DrawGlyph(DrawList& list, const TextLayout::Glyph& glyph, const GlyphImage& image, Vec2 origin, Color color,
               float weight) {
    // Added in each pass, so a bold letter keeps the full width of its outline.
    if (glyph.bold) weight += boldWeight;
    const float pixelsPerEm = glyph.size * list.PixelScale();
    constexpr float range = 2 * GlyphImage::fieldReach;

    // The field reaches further than most passes show; leaving out the rest saves fill.
    const float unseen = std::max(GlyphImage::fieldReach - weight - 0.5f / pixelsPerEm, 0.5f / GlyphImage::texelsPerEm);
    // Half a pixel beyond the weight is kept for the soft edge, and at least half a texel is
    // trimmed from each side.
    const Rect shape = Rect{image.min, image.max}.Expanded(-unseen);
    // The same trim, converted from ems to texture coordinates, so the picture is cropped and not
    // squeezed.
    const Vec2 uvInset = (image.uvMax - image.uvMin) / (image.max - image.min) * unseen;
    const Vec2 pen = origin + glyph.position;
    // The field's edge lies at 0.5 and growing lowers the threshold: a weight of half of
    // `fieldReach` gives 0.5 - 0.25 = 0.25. The last value is the field's range in pixels, held at
    // 2 or more for tiny text.
    list.DrawDistanceField(image.texture, {pen + shape.min * glyph.size, pen + shape.max * glyph.size},
                           image.uvMin + uvInset, image.uvMax - uvInset, color, 0.5f - weight / range,
                           std::max(pixelsPerEm * range, 2.f));
}

}  // namespace

void TextLayout::Draw(DrawList& list, Vec2 origin, const TextPaint& paint) const {
    std::vector<std::pair<const Glyph*, const GlyphImage*>> visible;
    for (const Glyph& glyph : glyphs) {
        const Vec2 pen = origin + glyph.position;
        if (glyph.sprite) {
            // The height becomes `glyph.size` and the width follows: 64 by 32 at size 20 is drawn
            // 40 by 20. Of the paint's colour a sprite takes only the alpha.
            list.Draw(glyph.sprite, {pen, pen + glyph.sprite->size * (glyph.size / glyph.sprite->size.y)},
                      {.tint = paint.tint * Color{1, 1, 1, paint.color.a}, .grayscale = paint.grayscale});
        } else if (list.IsVisible(Rect{pen, pen}.Expanded(2 * glyph.size))) {
            // Looked up after the visibility test, so glyphs out of view need no image. The
            // address is kept until the last pass and must stay valid while further images are
            // looked up.
            const GlyphImage& image = GlyphImage::Of(*glyph.face, glyph.index);
            if (image.texture) visible.emplace_back(&glyph, &image);
        }
    }

    const auto colorOf = [&paint](const Glyph& glyph) {
        return glyph.color ? glyph.color->WithAlpha(glyph.color->a * paint.color.a) : paint.color;
    };
    const auto drawOutlines = [&](float drop, Color outline) {
        for (const auto& [glyph, image] : visible) {
            // The outline lies under the whole letter, so it must fade sooner or fading text would turn dark.
            Color color = Shown(outline, paint);
            // `Shown` has applied the tint's alpha once already, so letter and tint alpha both
            // count squared: a letter at 0.5 has its outline at 0.25.
            color.a *= colorOf(*glyph).a * colorOf(*glyph).a * paint.tint.a;
            DrawGlyph(list, *glyph, *image, origin - Vec2{0, drop * glyph->size}, color,
                      std::min(paint.outlineWidth, widestOutline));
        }
    };
    if (paint.underlayOffset != 0) drawOutlines(paint.underlayOffset, paint.underlayColor.value_or(paint.outlineColor));
    if (paint.outlineWidth > 0) drawOutlines(0, paint.outlineColor);
    for (const auto& [glyph, image] : visible)
        DrawGlyph(list, *glyph, *image, origin, Shown(colorOf(*glyph), paint), 0);
}

}  // namespace redoubt
