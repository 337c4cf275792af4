/*
 * Converts between UTF-8 and UTF-16 and puts U+FFFD in place of what is invalid, so damaged text
 * never makes a conversion fail. Length and truncation both run through a full conversion to
 * UTF-16.
 */
#include "engine/core/utf16.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace redoubt {
namespace {

bool IsLead(char16_t unit) {
    return (unit & 0xFC00) == 0xD800;
}

bool IsTrail(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any text, since no UTF-8 sequence yields more units than it has bytes.
    units.reserve(text.size());
    while (true) {
        const auto invalid = utf8::find_invalid(text.begin(), text.end());
        utf8::unchecked::utf8to16(text.begin(), invalid, std::back_inserter(units));
        if (invalid == text.end()) return units;
        units += u'\uFFFD';
        // Skips a single byte and tries again, so a cut-off sequence such as E2 82 gives two
        // replacement characters.
        text = {invalid + 1, text.end()};
    }
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (IsLead(units[i]) && i + 1 < units.size() && IsTrail(units[i + 1])) {
            // Takes both halves; the extra step of `i` keeps the loop from meeting the trail
            // again.
            const std::u16string_view pair = units.substr(i++, 2);
            utf8::unchecked::utf16to8(pair.begin(), pair.end(), std::back_inserter(text));
        } else {
            const bool isHalf = IsLead(units[i]) || IsTrail(units[i]);
            utf8::unchecked::append(isHalf ? u'\uFFFD' : units[i], std::back_inserter(text));
        }
    }
    return text;
}

std::size_t Utf16Length(std::string_view text) {
    return ToUtf16(text).size();
}

std::string TruncateUtf16(std::string_view text, std::size_t maxUnits) {
    std::u16string units = ToUtf16(text).substr(0, maxUnits);
    // With a limit of 2, "A" followed by an emoji is cut to "A" and a lead. Left in, that lead
    // would come out of ToUtf8 as U+FFFD.
    if (!units.empty() && IsLead(units.back())) units.pop_back();
    return ToUtf8(units);
}

}  // namespace redoubt
