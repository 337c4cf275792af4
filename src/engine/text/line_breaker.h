#pragma once

#include <vector>

#include "engine/text/shaped_text.h"

namespace redoubt {

/// Lengths are in ems.
struct BrokenText {
    struct Line {
        /// In characters. `end` is before the line feed, if one ended the line.
        std::size_t begin, end;
        float width, height;
    };

    /// At least one.
    std::vector<Line> lines;
    Vec2 size{};
    bool splitsWord = false;
};

/// Finds once where a text may be broken, then breaks it to any width.
class LineBreaker {
public:
    LineBreaker(const ShapedText& text, float lineSpacing);

    BrokenText Break(float width) const;

private:
    BrokenText::Line Measure(std::size_t begin, std::size_t end) const;

    const ShapedText& text;
    float lineSpacing;
    std::vector<bool> mayBreakBefore;
};

}  // namespace redoubt
