/*
 * Small text helpers that work byte by byte and change the case of ASCII letters only, whatever
 * the locale. Those that return a view point into the caller's text, which must outlive the
 * result.
 */
#include "engine/core/text_tools.h"

#include <algorithm>

namespace redoubt {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return {};
    // For two spaces, "ab" and a space, first is 2 and the last match 3, so 3 - 2 + 1 = 2
    // characters remain.
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

// Takes \n, \r and \r\n each as one line end. A final line end adds no empty line, and an empty
// text gives no lines.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        text.remove_prefix(
            lines.emplace_back(text.begin(), std::ranges::find_first_of(text, std::string_view("\r\n"))).size());
        if (text.starts_with('\r')) text.remove_prefix(1);
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

std::string JoinText(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses to find the first piece, so empty pieces get their separators too.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

// Goes on after each match and never searches what it inserted: "aaa" with "aa" replaced by "a"
// gives "aa". An empty `from` leaves the text as it is.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    std::ranges::transform(text, result.begin(), Lower);
    return result;
}

std::string ToUpperAscii(std::string_view text) {
    std::string result(text);
    std::ranges::transform(text, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

}  // namespace redoubt
