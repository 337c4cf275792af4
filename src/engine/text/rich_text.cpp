/*
 * Splits marked-up UTF-8 into plain characters and an equally long list of styles. The constructor
 * scans from left to right and hands what lies between a `<` and the next `>` to a `TagReader`,
 * which changes its current colour, scale or weight, adds a character of its own, or refuses.
 * Refused text is added one character at a time, in the style that is current at that point.
 */
#include "engine/text/rich_text.h"

#include <utf8.h>

#include <charconv>
#include <map>

#include "engine/text/text_layout.h"

namespace redoubt {
namespace {

constexpr char32_t objectCharacter = U'\uFFFC';
constexpr float largestScale = 20;

std::optional<Color> ParseColor(std::string_view text) {
    static const std::map<std::string_view, std::string_view> named{
        {"white", "#ffffff"},  {"black", "#000000"},  {"red", "#ff5a4e"},    {"green", "#6fe05a"}, {"blue", "#4fb0ff"},
        {"yellow", "#ffe14a"}, {"orange", "#ffa02e"}, {"purple", "#b57aff"}, {"grey", "#9aa3b8"},
    };
    if (const auto found = named.find(text); found != named.end()) text = found->second;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // The parse must use up all the digits, so `#12345g` is refused.
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
    // Six digits get full alpha: ff5a4e becomes ff5a4eff, which the next line splits into the
    // colour ff5a4e and alpha 255 / 255.
    if (text.size() == 7) rgba = rgba << 8 | 0xff;
    return Color::Hex(rgba >> 8, float(rgba & 0xff) / 255);
}

// Gives a factor of `baseSize`. With a base of 32, `40` gives 1.25, `80%` gives 0.8 and `+4` gives
// 4 / 32 + 1 = 1.125.
std::optional<float> ParseScale(std::string_view text, float baseSize) {
    const bool relative = text.starts_with('+') || text.starts_with('-');
    // `from_chars` accepts a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    float number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{}) return std::nullopt;
    const float scale = number / (text.ends_with('%') ? 100 : baseSize) + (relative ? 1 : 0);
    // NaN fails these comparisons too.
    return scale > 0 && scale <= largestScale ? std::optional(scale) : std::nullopt;
}

std::string_view Unquoted(std::string_view text) {
    return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
}

Sprite InlineSprite(std::string_view name) {
    const Sprite sprite = Sprite::Find(name);
    return sprite ? sprite : Sprite("ui-sprite/inline/" + std::string(name));
}

template <class T>
bool Open(std::vector<T>& stack, std::optional<T> value) {
    // Without a value the stack stays as it is, and the false result makes the tag show up as
    // text.
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Close(std::vector<T>& stack) {
    // A closing tag with nothing open changes nothing but is still taken out of the text.
    if (!stack.empty()) stack.pop_back();
    return true;
}

struct TagReader {
    void Add(char32_t character, Sprite sprite = {}) {
        text.characters += character;
        // Characters and styles are matched by index, so each character must add exactly one
        // style. No colour here means that the paint's colour is used when drawing.
        text.styles.push_back({colors.empty() ? std::nullopt : std::optional(colors.back()),
                               scales.empty() ? 1 : scales.back(), bold, std::move(sprite)});
    }

    /// False if it is no tag after all.
    bool Obey(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1));
        if (name == "color") return Open(colors, ParseColor(value));
        if (name == "size") return Open(scales, ParseScale(value, baseSize));
        if (name == "/color") return Close(colors);
        if (name == "/size") return Close(scales);

        if (name == "b" || name == "/b") {
            // This is a flag and no stack, so one `</b>` ends however many `<b>` came before.
            bold = name == "b";
        } else if (name == "br") {
            Add('\n');
        } else if (name == "sprite name") {
            // The name is all that precedes the equals sign, hence the space in it.
            Add(objectCharacter, InlineSprite(value));
        } else {
            return false;
        }
        return true;
    }

    RichText& text;
    float baseSize;
    std::vector<Color> colors{};
    std::vector<float> scales{};
    bool bold = false;
};

}  // namespace

RichText::RichText(std::string_view text, const TextFormat& format) {
    // The views in the loop point into this string, so it must outlive them. The unchecked
    // decoding below relies on its being valid UTF-8.
    const std::string valid = utf8::replace_invalid(text);
    TagReader reader{*this, format.size};
    for (std::string_view rest = valid; !rest.empty();) {
        const std::size_t close = format.richText && rest.front() == '<' ? rest.find('>') : rest.npos;
        if (close != rest.npos && reader.Obey(rest.substr(1, close - 1))) {
            rest.remove_prefix(close + 1);
            continue;
        }
        // A refused `<` is added alone, so a tag further on still counts: in `a < b <b>c` the
        // first try reads ` b <b` and is refused, and `<b>` is obeyed later.
        const char* next = rest.data();
        reader.Add(utf8::unchecked::next(next));
        rest.remove_prefix(next - rest.data());
    }
}

}  // namespace redoubt
