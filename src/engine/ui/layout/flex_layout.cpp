/*
 * Turns the children's wishes into spans along and across the axis, in a fixed order. Widths are
 * measured and shared out first, and heights only afterwards, since a child's height depends on
 * the width it gets. ContentHeight and Arrange take the same path through Spans, so a given width
 * leads to the same columns in both. Along the axis ShareOut settles the lengths and SpacingFor
 * spreads what is left; across it each child is aligned on its own.
 */
#include "engine/ui/layout/flex_layout.h"

#include <numeric>

namespace redoubt {
namespace {

/// A child's claim on a length that several share: `weight` times a common level, within its own limits.
struct Claim {
    float min, max, weight;

    // The outer max lets `min` win where the limits cross. With a weight of zero, a claim stays at
    // its `min` whatever the level.
    float At(float level) const { return std::max(min, std::min(level * weight, max)); }
};

float TotalAt(const std::vector<Claim>& claims, float level) {
    float total = 0;
    for (const Claim& claim : claims) total += claim.At(level);
    return total;
}

/// The level at which the claims come to `length`, or as near to it as their limits allow.
float LevelFor(const std::vector<Claim>& claims, float length) {
    // The total rises in straight lines between the levels at which a claim meets one of its limits.
    std::vector<float> corners;
    for (const Claim& claim : claims) {
        if (claim.weight <= 0) continue;
        corners.push_back(claim.min / claim.weight);
        // An unlimited max would give an infinite corner. Capped at `length` the corner stays
        // finite, and is still high enough for this claim alone to fill the length.
        corners.push_back(std::min(claim.max, length) / claim.weight);
    }
    std::ranges::sort(corners);

    float level = 0, total = TotalAt(claims, 0);
    for (float corner : corners) {
        // At level 0 the claims stand at their mins. If those already fill the length, the level
        // stays 0 and the claims overflow rather than drop below their mins.
        if (total >= length) break;
        const float next = TotalAt(claims, corner);
        // For a length of 100 and claims of up to 80 and 40, with weight 1 and no min, the total
        // is 80 at level 40 and 120 at level 80. The level is therefore 60, and the shares are 60
        // and 40.
        if (next > length) return Lerp(level, corner, (length - total) / (next - total));
        level = corner;
        total = next;
    }
    return level;
}

/// Those that do not grow get what they prefer, or are cut down from the longest; those that grow share the rest.
std::vector<float> ShareOut(float length, Axis axis, const std::vector<RectTransform*>& items,
                            const std::vector<Extent>& extents) {
    std::vector<Claim> claims;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Children that grow weigh nothing in this pass, so they are held at their min while the
        // others are fitted.
        claims.push_back({extents[i].min, extents[i].preferred, items[i]->Item().grow > 0 ? 0.f : 1.f});
    }
    const float shrinkLevel = LevelFor(claims, length);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LayoutItem& item = items[i]->Item();
        // The first pass sets the floor for the second, in which a grow of 0 keeps a child at that
        // floor. If 100 of 300 is taken, children without a min that grow by 1 and 3 meet at level
        // 50 and get 50 and 150.
        claims[i] = {claims[i].At(shrinkLevel), Along(axis, item.maxSize), item.grow};
    }
    const float growLevel = LevelFor(claims, length);

    std::vector<float> lengths;
    for (const Claim& claim : claims) lengths.push_back(claim.At(growLevel));
    return lengths;
}

struct Spacing {
    float before = 0, between = 0;
};

// `spare` is negative when the children overflow: Center and SpaceEvenly then spill over both ends
// alike, End over the start, and SpaceBetween adds nothing. Spread evenly, 40 around 3 children
// puts 10 before, between and after them.
Spacing SpacingFor(Justify justify, float spare, float count) {
    switch (justify) {
        case Justify::Start: return {};
        case Justify::Center: return {spare / 2};
        case Justify::End: return {spare};
        case Justify::SpaceBetween: return {0, count > 1 ? std::max(0.f, spare) / (count - 1) : 0};
        case Justify::SpaceEvenly: break;
    }
    return spare > 0 ? Spacing{spare / (count + 1), spare / (count + 1)} : Spacing{spare / 2};
}

}  // namespace

Extent FlexLayout::ContentWidth() {
    const Children items = Items();
    return Total(Axis::Horizontal, items, Widths(items));
}

Extent FlexLayout::ContentHeight(float width) {
    const Children items = Items();
    return Total(Axis::Vertical, items, Heights(items, Spans(Axis::Horizontal, items, Widths(items), width)));
}

void FlexLayout::Arrange() {
    const Children items = Items();
    const auto columns = Spans(Axis::Horizontal, items, Widths(items), GetRect().Width());
    const auto rows = Spans(Axis::Vertical, items, Heights(items, columns), GetRect().Height());
    for (std::size_t i = 0; i < items.size(); ++i) Place(*items[i], columns[i], rows[i]);
}

std::vector<Extent> FlexLayout::Heights(const Children& items, const std::vector<Span>& columns) {
    std::vector<Extent> heights;
    for (std::size_t i = 0; i < items.size(); ++i) heights.push_back(items[i]->MeasureHeight(columns[i].length));
    return heights;
}

Extent FlexLayout::Total(Axis axis, const Children& items, const std::vector<Extent>& extents) const {
    // Leaving early without children also keeps `items.size() - 1` below from wrapping round.
    if (axis != Style().axis || items.empty()) return Padded(Style().padding, axis, Largest(extents));

    // Children that grow keep their proportions, so the neediest of them sets the length of all.
    float growLevel = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (const float grow = items[i]->Item().grow; grow > 0)
            growLevel = std::max(growLevel, extents[i].preferred / grow);
    }
    const float gaps = Style().gap * static_cast<float>(items.size() - 1);
    Extent total{gaps, gaps};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LayoutItem& item = items[i]->Item();
        total.min += extents[i].min;
        // Two children that prefer 100 and grow by 1 and 2 give level 100, so they ask for 100 and
        // 200.
        total.preferred += Claim{extents[i].preferred, Along(axis, item.maxSize), item.grow}.At(growLevel);
    }
    return Padded(Style().padding, axis, total);
}

std::vector<Layout::Span> FlexLayout::Spans(Axis axis, const Children& items, const std::vector<Extent>& extents,
                                            float length) const {
    const FlexStyle& style = Style();
    const Span room = Inner(style.padding, axis, length);
    std::vector<Span> spans;
    if (axis != style.axis) {
        const Align align = style.align.value_or(style.axis == Axis::Horizontal ? Align::Center : Align::Stretch);
        for (std::size_t i = 0; i < items.size(); ++i) {
            spans.push_back(Aligned(*items[i], axis, extents[i], items[i]->Item().align.value_or(align), room));
        }
        return spans;
    }

    const auto count = static_cast<float>(items.size());
    // Negative when the gaps alone exceed the room; ShareOut then hands out the mins.
    const float available = room.length - style.gap * (count - 1);
    const std::vector<float> lengths = ShareOut(available, axis, items, extents);
    const Spacing spacing = SpacingFor(style.justify, available - std::reduce(lengths.begin(), lengths.end()), count);
    float start = room.start + spacing.before;
    for (float itemLength : lengths) {
        spans.push_back({start, itemLength});
        start += itemLength + style.gap + spacing.between;
    }
    return spans;
}

}  // namespace redoubt
