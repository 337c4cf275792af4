/*
 * Turns text into placed glyphs, lines and carets. The constructor shapes the text once, in ems,
 * and then breaks it at smaller and smaller font sizes until it fits or the smallest size is
 * reached. `Place` turns the accepted lines into box units from top to bottom, with y pointing up.
 * The caret functions search the carets recorded on the way.
 */
#include "engine/text/text_layout.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>

#include "engine/core/global.h"
#include "engine/text/line_breaker.h"

namespace redoubt {
namespace {

// Each try is 4% smaller; from 32 down to 16 takes 17 steps, the last one cut off at 16.
constexpr float shrinkStep = 0.96f;
/// In ems, so that rounding cannot break a line that was measured to fit.
constexpr float slack = 0.01f;
/// The baseline lies this many ems below a line's middle, which centres capitals and digits.
constexpr float baselineDrop = 0.34f;

Global<std::uint64_t> layoutCount;

/// How much of the spare room goes to the left, or below.
float Share(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

float Share(TextVerticalAlign align) {
    // Room below pushes the text up, so Top takes all of it.
    return align == TextVerticalAlign::Bottom ? 0 : align == TextVerticalAlign::Middle ? 0.5f : 1;
}

// Gives 0 for an empty line, which has no glyphs whose baseline could matter.
float LargestScale(const ShapedText& text, const BrokenText::Line& line) {
    float largest = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) largest = std::max(largest, text.styles[i].scale);
    return largest;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, Vec2 box) : fontSize(format.size) {
    ++*layoutCount;
    const ShapedText shaped(text, format);
    const LineBreaker breaker(shaped, format.lineSpacing);
    // Without a minimum this equals the starting size, so the loop ends at its first try.
    const float smallest = format.minSize > 0 ? format.minSize : format.size;

    for (;; fontSize = std::max(smallest, fontSize * shrinkStep)) {
        // The box is converted to ems, since the shaped text does not change with the size: 320
        // units at size 32 are 10 em, plus the slack.
        const Vec2 room = box / fontSize + Vec2{slack, slack};
        const BrokenText broken = breaker.Break(format.wrap ? room.x : Unbounded);
        overflows = broken.size.x > room.x || broken.size.y > room.y;
        splitsWord = broken.splitsWord;
        // A split word also calls for shrinking, even if the lines fit.
        if ((!overflows && !splitsWord) || fontSize <= smallest) {
            Place(shaped, broken, format, box);
            return;
        }
    }
}

void TextLayout::Place(const ShapedText& text, const BrokenText& broken, const TextFormat& format, Vec2 box) {
    size = broken.size * fontSize;
    // Leaves no spare room along an unbounded axis. Infinity times a share of 0 would give NaN.
    if (std::isinf(box.x)) box.x = size.x;
    if (std::isinf(box.y)) box.y = size.y;

    // Text 40 high in the middle of a box of 100 starts at 40 + 60 * 0.5 = 70 and ends at 30.
    float top = size.y + (box.y - size.y) * Share(format.verticalAlign);
    for (const BrokenText::Line& line : broken.lines) {
        const Vec2 extent = Vec2{line.width, line.height} * fontSize;
        const Vec2 corner{(box.x - extent.x) * Share(format.align), top - extent.y};
        const std::size_t begin = plainText.size();
        // One baseline serves the whole line, set by its largest character.
        Vec2 pen = corner + Vec2{0, extent.y / 2 - baselineDrop * LargestScale(text, line) * fontSize};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            PlaceCharacter(text, i, pen);
            pen.x += text.cells[i].advance * fontSize;
        }
        // The caret after the last character. `lines.size()` is the index of the line being
        // placed, so the line itself is added only afterwards.
        carets.push_back({plainText.size(), lines.size(), pen.x});
        lines.push_back({begin, plainText.size(), {corner, corner + extent}});
        // At the end of the text this reads the string's terminating null, which is no line feed.
        if (text.characters[line.end] == '\n') plainText += '\n';
        top = corner.y;
    }
}

void TextLayout::PlaceCharacter(const ShapedText& text, std::size_t index, Vec2 pen) {
    const ShapedText::Cell& cell = text.cells[index];
    const CharacterStyle& style = text.styles[index];
    const float em = style.scale * fontSize;
    // Inside a cluster there is no caret, so it cannot be entered by halves.
    if (cell.startsCluster) carets.push_back({plainText.size(), lines.size(), pen.x});
    utf8::unchecked::append(text.characters[index], std::back_inserter(plainText));

    if (style.sprite) {
        // The lower edge is at 0.34 - 0.55 = -0.21 em and the upper at 0.89, which centres the
        // sprite 0.34 em above the baseline.
        const Vec2 corner{ShapedText::spriteMargin, baselineDrop - ShapedText::spriteHeight / 2};
        glyphs.push_back(
            {.sprite = style.sprite, .position = pen + corner * em, .size = ShapedText::spriteHeight * em});
    }
    for (const ShapedGlyph& glyph : std::span(text.glyphs).subspan(cell.firstGlyph, cell.glyphCount)) {
        // The offset is multiplied by `fontSize` and not by `em`, because shaping has already
        // applied the style's scale to it.
        glyphs.push_back({cell.face, glyph.index, {}, pen + glyph.offset * fontSize, em, style.color, style.bold});
    }
}

Rect TextLayout::CaretRect(std::size_t offset) const {
    if (carets.empty()) return {};
    // Finds the last caret at or before the offset, relying on the carets being in order and
    // starting at 0. Where a line wraps without a line feed, its end and the next line's start
    // share an offset, and the later caret wins.
    const Caret& caret = *std::prev(std::ranges::upper_bound(carets, offset, {}, &Caret::offset));
    const Rect& line = lines[caret.line].bounds;
    return {{caret.x, line.min.y}, {caret.x, line.max.y}};
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
    if (carets.empty()) return 0;
    const auto distance = [&](const Caret& caret) {
        // Pairs compare their first part first, so the nearest line is chosen before the nearest
        // caret within it.
        return std::pair(std::abs(lines[caret.line].bounds.Center().y - point.y), std::abs(caret.x - point.x));
    };
    return std::ranges::min(carets, {}, distance).offset;
}

std::uint64_t TextLayout::LayoutCount() {
    return *layoutCount;
}

}  // namespace redoubt
