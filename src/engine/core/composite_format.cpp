/*
 * Builds a text by copying a pattern from front to back and putting one formatted argument in
 * place of each placeholder. CompositeFormat finds the placeholders, Fill splits one into index,
 * width and format, and FormatArg::ToString passes the format to the ArgWriter overload for the
 * type held. Fill answers nullopt for what it can't read, and CompositeFormat turns that into the
 * exception.
 */
#include "engine/core/composite_format.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/number_format.h"
#include "engine/core/numbers.h"
#include "engine/core/text_tools.h"
#include "engine/core/utf16.h"

namespace redoubt {
namespace {

struct ArgWriter {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::int64_t number) const { return FormatDecimalText(std::to_string(number), format); }
    // A float and a double each arrive in their own type, so a float is not widened before
    // ShortestText writes it.
    std::string operator()(std::floating_point auto number) const {
        return FormatDecimalText(ShortestText(number), format);
    }
    std::string operator()(DateTime time) const { return time.ToString(format); }
    std::string operator()(TimeSpan span) const { return span.ToString(format); }

    std::string_view format;
};

/// Cuts `text` at the first `separator`, and returns what stood after it.
std::optional<std::string_view> CutAt(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

// The whole trimmed text must be a number that fits 16 bits, which also bounds the padding a width
// can ask for. Empty text, as in "{0,}", gives nullopt.
std::optional<std::int16_t> SmallNumber(std::string_view text) {
    text = Trim(text);
    std::int16_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

/// The text for "index[,width][:format]", if that names a parameter.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args) {
    // The format is cut off first, so a comma inside it, as in {0:#,0.0%}, is not taken for the
    // start of a width.
    const std::string_view format = CutAt(placeholder, ':').value_or("");
    const std::optional<int> width = SmallNumber(CutAt(placeholder, ',').value_or("0"));
    const std::optional<int> index = SmallNumber(placeholder);
    if (!width || !index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;

    const std::string text = args[*index].ToString(format);
    if (*width == 0) return text;
    // "42" gets three blanks in front for a width of 5, and behind for -5. A text longer than the
    // width stays whole.
    const std::string padding(std::max(std::abs(*width) - static_cast<int>(Utf16Length(text)), 0), ' ');
    return *width > 0 ? padding + text : text + padding;
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
    return std::visit(ArgWriter{format}, value);
}

std::string CompositeFormat(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        if (rest.front() != '{' && rest.front() != '}') {
            text += rest.front();
            rest.remove_prefix(1);
        } else if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
        } else {
            const std::size_t end = rest.find('}');
            // A single '}' finds itself at 0, and a '{' that is never closed finds npos; neither
            // has anything to fill.
            const bool isPlaceholder = end != 0 && end != std::string_view::npos;
            const std::optional<std::string> filled =
                isPlaceholder ? Fill(rest.substr(1, end - 1), args) : std::nullopt;
            if (!filled)
                throw std::invalid_argument("stray brace or missing parameter in \"" + std::string(pattern) + '"');
            text += *filled;
            rest.remove_prefix(end + 1);
        }
    }
    return text;
}

}  // namespace redoubt
