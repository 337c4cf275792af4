/*
 * Formats numbers by moving and rounding decimal digits as text, so no binary arithmetic touches
 * the value. `FormatDecimalText` turns a format into a `Layout`, either from a letter with an
 * optional count or from a picture, and `Apply` carries it out. `Apply` loads the text into
 * `Digits`, rounds, and only then reads the whole and decimal parts, since rounding can change
 * both. Hexadecimal goes to fmt instead.
 */
#include "engine/core/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace redoubt {
namespace {

constexpr auto npos = std::string_view::npos;

/// What a format asks for.
struct Layout {
    std::string_view prefix = {};
    std::string_view suffix = {};
    std::size_t minWholeDigits = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

/// An unsigned number as digits, of which the first `point` stand before the decimal point.
class Digits {
public:
    // Folds the exponent and `powerOfTen` into the position of the point. "1E+20" becomes "01"
    // with `point` 22, beyond the stored digits, which `Round` must fill with zeros before the
    // parts are read. "5E-05" becomes "000005" with `point` 1.
    Digits(std::string_view number, int powerOfTen) {
        const std::size_t exponentAt = number.find('E');
        if (exponentAt != npos) powerOfTen += std::stoi(std::string(number.substr(exponentAt + 1)));
        digits = number.substr(0, exponentAt);
        const int shiftedPoint = static_cast<int>(std::min(digits.find('.'), digits.size())) + powerOfTen;
        std::erase(digits, '.');
        // One leading 0 more than needed, for rounding to carry into.
        const int padding = 1 + std::max(-shiftedPoint, 0);
        digits.insert(0, padding, '0');
        point = shiftedPoint + padding;
    }

    // Keeps one digit past the last wanted one and rounds up if it is 5 or more, so ties go away
    // from zero. 9.96 to one decimal is "0996", cut to "099" and carried to "100", that is 10.0.
    // The spare leading 0 guarantees that the carry loop ends inside the string.
    void Round(std::size_t decimals) {
        digits.resize(point + decimals + 1, '0');
        bool carry = digits.back() >= '5';
        digits.pop_back();
        for (auto digit = digits.rbegin(); carry; ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    }

    bool IsZero() const { return digits.find_first_not_of('0') == npos; }

    std::string Whole(std::size_t minDigits) const {
        std::string whole = digits.substr(0, point);
        // For a number below 1 nothing but zeros is found, so this empties the string; with
        // `minDigits` 0 it stays empty and 0.5 can print as ".5".
        whole.erase(0, whole.find_first_not_of('0'));
        return whole.insert(0, minDigits - std::min(minDigits, whole.size()), '0');
    }

    std::string Decimals(std::size_t minDigits) const {
        std::string decimals = digits.substr(point);
        while (decimals.size() > minDigits && decimals.back() == '0') decimals.pop_back();
        return decimals;
    }

private:
    std::string digits;
    std::size_t point = 0;
};

/// Such as "#,0.0#", with any text around it.
Layout PictureLayout(std::string_view picture) {
    const std::size_t first = picture.find_first_of("0#.");
    // The point is not searched for here, so one that ends the picture falls into the suffix as
    // text.
    const std::size_t last = picture.find_last_of("0#");
    if (last == npos) throw std::invalid_argument(fmt::format("\"{}\" is not a number format", picture));
    const std::string_view body = picture.substr(first, last - first + 1);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
    // `minDecimals` reaches to the last 0: "0#" requires one decimal and allows two. Without a 0,
    // `rfind` gives `npos`, and adding 1 wraps it to 0.
    return {.prefix = picture.substr(0, first),
            .suffix = picture.substr(last + 1),
            .minWholeDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .minDecimals = decimals.rfind('0') + 1,
            .maxDecimals = decimals.size(),
            .grouped = whole.find(',') != npos,
            .percent = picture.find('%') != npos};
}

Layout FixedLayout(std::size_t decimals, bool grouped) {
    return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = grouped};
}

std::string Apply(const Layout& layout, std::string_view number) {
    const bool negative = number.starts_with('-');
    // A percentage moves the point two places: 0.125 becomes 12.5.
    Digits digits(number.substr(negative ? 1 : 0), layout.percent ? 2 : 0);
    digits.Round(layout.maxDecimals);
    std::string whole = digits.Whole(layout.minWholeDigits);
    // Works from the right, so an inserted comma never shifts a position still to come: "1234567",
    // "1234,567", "1,234,567". `at` is signed because it drops below zero for short numbers.
    for (auto at = std::ssize(whole) - 3; layout.grouped && at > 0; at -= 3) whole.insert(at, ",");
    const std::string decimals = digits.Decimals(layout.minDecimals);
    // The sign is decided after rounding, so -0.001 with two decimals prints "0.00". It stands
    // before the prefix.
    return fmt::format("{}{}{}{}{}{}", negative && !digits.IsZero() ? "-" : "", layout.prefix, whole,
                       decimals.empty() ? "" : ".", decimals, layout.suffix);
}

}  // namespace

std::string FormatDecimalText(std::string_view number, std::string_view format) {
    // "NaN" and "Infinity" contain no digit and are returned as they are, whatever the format.
    const bool isFinite = number.find_first_of("0123456789") != npos;
    if (format.empty() || !isFinite) return std::string(number);

    // A letter format has at most two digits after its first character. Anything else, such as
    // "0.00", is a picture; "00" passes this test but reaches `default`, which also treats it as
    // one.
    const std::string_view count = format.substr(1);
    if (count.size() > 2 || count.find_first_not_of("0123456789") != npos) return Apply(PictureLayout(format), number);
    const auto countOr = [&](std::size_t usual) { return count.empty() ? usual : std::stoul(std::string(count)); };
    switch (format.front()) {
        case 'G':
        case 'g': return std::string(number);
        case 'N':
        case 'n': return Apply(FixedLayout(countOr(2), true), number);
        case 'F':
        case 'f': return Apply(FixedLayout(countOr(2), false), number);
        case 'P':
        case 'p':
            return Apply({.suffix = " %",
                          .minDecimals = countOr(2),
                          .maxDecimals = countOr(2),
                          .grouped = true,
                          .percent = true},
                         number);
        case 'D':
        // At least one digit, so that zero still prints as "0" with a count of 0.
        case 'd': return Apply({.minWholeDigits = std::max<std::size_t>(countOr(1), 1)}, number);
        case 'X': return fmt::format("{:0{}X}", std::stoull(std::string(number)), countOr(1));
        case 'x': return fmt::format("{:0{}x}", std::stoull(std::string(number)), countOr(1));
        default: return Apply(PictureLayout(format), number);
    }
}

}  // namespace redoubt
