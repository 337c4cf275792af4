/*
 * Draws a string and measures it for layouts, keeping each result until what it rests on changes.
 * Draw uses a layout shaped for the present box, while the sizes asked for come from separate
 * layouts at full text size. Changes to text or format clear them all through Invalidate.
 */
#include "engine/ui/graphics/text.h"

#include "engine/render/draw_list.h"

namespace redoubt {
namespace {

/// In ems. Asked for on top of the text's size, so that a layout's rounding never wraps or shrinks it.
constexpr float Slack = 0.02f;
/// In ems: a label is not squeezed into a column of single letters.
constexpr float NarrowestWrap = 3;

}  // namespace

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    Invalidate();
}

TextFormat& Text::EditFormat() {
    // This runs before the caller's edit, so finish editing before the text is next measured or
    // drawn; a change made later through a kept reference would not clear the results.
    Invalidate();
    return format;
}

void Text::Invalidate() {
    naturalSize.reset();
    wrappedSize.reset();
    shaped.reset();
    GetRect().InvalidateLayout();
}

const TextLayout& Text::Shaped() const {
    const Vec2 box = Max(GetRect().Size(), {});
    // A resize does not pass through Invalidate, so the box is compared here.
    if (!shaped || box != shapedBox) {
        shaped.emplace(text, format, box);
        shapedBox = box;
    }
    return *shaped;
}

void Text::Draw(DrawList& list, const Paint& inherited) {
    const Paint paint = PaintOver(inherited);
    const Rect rect = GetRect().LocalRect();
    if (text.empty() || paint.tint.a <= 0 || !list.IsVisible(rect.Expanded(format.size))) return;
    // The text's own alpha goes into the tint alone, so it is not applied twice.
    Shaped().Draw(list, rect.min,
                  {.color = color.WithAlpha(1),
                   .outlineColor = outlineColor,
                   .underlayColor = fontMaterial ? std::optional(fontMaterial->underlayColor) : std::nullopt,
                   .outlineWidth = outlineWidth,
                   .underlayOffset = underlayOffset,
                   .tint = inherited.tint.WithAlpha(paint.tint.a),
                   .grayscale = paint.grayscale});
}

Extent Text::ContentWidth() {
    const float width = NaturalSize().x;
    // Text that wraps can narrow to three ems, or to its own width if that is less; other text
    // only as far as it may shrink.
    const float least = format.wrap ? std::min(width, NarrowestWrap * format.size) : width * LeastScale();
    return {least, width};
}

Extent Text::ContentHeight(float width) {
    const Vec2 natural = NaturalSize();
    // The natural width includes the slack, so a column short by no more than that still counts as
    // one line.
    const bool wraps = format.wrap && width < natural.x - Slack * format.size;
    if (wraps && (!wrappedSize || wrappedSize->x != width)) wrappedSize = {width, SizeAt(width).y};
    const float height = wraps ? wrappedSize->y : natural.y;
    return {height * LeastScale(), height};
}

float Text::LeastScale() const {
    // With a size of 20 and a minimum of 10 this is 0.5; a minimum of zero means no shrinking.
    return format.minSize > 0 ? std::min(1.f, format.minSize / format.size) : 1;
}

Vec2 Text::NaturalSize() {
    if (!naturalSize) naturalSize = SizeAt(TextLayout::Unbounded);
    return *naturalSize;
}

Vec2 Text::SizeAt(float width) const {
    TextFormat unshrunk = format;
    // Left to shrink, the text could fit the width at a smaller size and ask for too little room.
    unshrunk.minSize = 0;
    return TextLayout(text, unshrunk, {width, TextLayout::Unbounded}).Size() + Vec2{Slack, Slack} * format.size;
}

}  // namespace redoubt
