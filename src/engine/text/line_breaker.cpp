/*
 * Finds where a text may break, and fills lines greedily up to a width. The places are found once,
 * at construction, from Unicode's rules, narrowed for Korean and extended by a dictionary for
 * Thai. `Break` then walks the cells and measures each line as it ends, so several widths can be
 * tried on one breaker.
 */
#include "engine/text/line_breaker.h"

#include <linebreak.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <memory>

namespace redoubt {
namespace {

bool IsHangul(char32_t character) {
    return character >= 0xac00 && character <= 0xd7a3;
}

bool IsThai(char32_t character) {
    return character >= 0xe01 && character <= 0xe5b;
}

bool IsSpace(char32_t character) {
    return character <= ' ' || character == U'\u3000';
}

/// Thai has no spaces between its words; a dictionary finds them.
void AllowThaiBreaks(std::u32string_view text, std::vector<bool>& mayBreakBefore) {
    static const std::unique_ptr<ThBrk, decltype(&th_brk_delete)> dictionary(th_brk_new(nullptr), th_brk_delete);
    // Without a dictionary, Thai keeps just the breaks that Unicode's rules gave.
    if (!dictionary) return;
    const std::wstring wide(text.begin(), text.end());
    std::vector<int> breaks(text.size());
    breaks.resize(th_brk_wc_find_breaks(dictionary.get(), wide.c_str(), breaks.data(), breaks.size()));
    for (const std::size_t at : breaks) {
        if (at > 0 && at < text.size() && IsThai(text[at - 1]) && IsThai(text[at])) mayBreakBefore[at] = true;
    }
}

std::vector<bool> BreakOpportunities(std::u32string_view text) {
    std::vector<bool> mayBreakBefore(text.size());
    if (text.empty()) return mayBreakBefore;

    std::vector<char> after(text.size());
    init_linebreak();
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, after.data());
    for (std::size_t i = 1; i < text.size(); ++i) {
        // Unicode lets Korean break between any two syllables, but it reads better broken at spaces.
        const bool withinKoreanWord = IsHangul(text[i]) && !IsSpace(text[i - 1]);
        // `after` speaks of the gap behind a character, hence the shift by one. Forced breaks are
        // left out, as `Break` handles newlines itself.
        mayBreakBefore[i] = after[i - 1] == LINEBREAK_ALLOWBREAK && !withinKoreanWord;
    }
    if (std::ranges::any_of(text, IsThai)) AllowThaiBreaks(text, mayBreakBefore);
    return mayBreakBefore;
}

}  // namespace

LineBreaker::LineBreaker(const ShapedText& text, float lineSpacing)
    : text(text), lineSpacing(lineSpacing), mayBreakBefore(BreakOpportunities(text.characters)) {}

BrokenText::Line LineBreaker::Measure(std::size_t begin, std::size_t end) const {
    // An empty line has no cells to take a height from, so it borrows that of the main Latin font.
    BrokenText::Line line{begin, end, 0, begin == end ? FontFace::Primary(FontSet::Latin).LineHeight() : 0};
    float pen = 0;
    for (std::size_t i = begin; i < end; ++i) {
        pen += text.cells[i].advance;
        // Trailing spaces move the pen but do not widen the line.
        if (!IsSpace(text.characters[i])) line.width = pen;
        line.height = std::max(line.height, text.cells[i].lineHeight);
    }
    line.height *= lineSpacing;
    return line;
}

BrokenText LineBreaker::Break(float width) const {
    BrokenText broken;
    std::size_t begin = 0, wordStart = 0;
    float pen = 0, penAtWordStart = 0;
    const auto endLine = [&](std::size_t end, std::size_t next, float carried) {
        const BrokenText::Line& line = broken.lines.emplace_back(Measure(begin, end));
        broken.size = {std::max(broken.size.x, line.width), broken.size.y + line.height};
        begin = wordStart = next;
        pen = carried;
    };

    for (std::size_t i = 0; i < text.cells.size(); ++i) {
        const ShapedText::Cell& cell = text.cells[i];
        if (text.characters[i] == '\n') {
            endLine(i, i + 1, 0);
            continue;
        }
        // Skipped before any wrap is considered, so that no wrap falls inside a cluster.
        if (!cell.startsCluster) continue;
        if (mayBreakBefore[i]) {
            wordStart = i;
            penAtWordStart = pen;
        }
        // Spaces may hang over the edge, and `i > begin` leaves a wrapped line at least one
        // cluster, however narrow the width. With width 5 and advances of 1, "aaa bbbb" overflows
        // at the second b: the line ends before index 4 and the pen restarts at 5 - 4 = 1. A word
        // that is still too long goes round again and is split.
        while (i > begin && pen + cell.advance > width && !IsSpace(text.characters[i])) {
            if (wordStart > begin) {
                endLine(wordStart, wordStart, pen - penAtWordStart);
            } else {
                endLine(i, i, 0);
                broken.splitsWord = true;
            }
        }
        pen += cell.advance;
    }
    // Runs for empty text and after a final newline too, and then adds an empty last line.
    endLine(text.cells.size(), text.cells.size(), 0);
    return broken;
}

}  // namespace redoubt
