#include "framework/utils/parsing.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/composite_format.h"
#include "engine/core/numbers.h"
#include "engine/core/text_tools.h"
#include "framework/utils/text.h"

namespace redoubt::StaticUtils {
namespace {

constexpr std::array<std::string_view, 4> sizeUnits = {"B", "KB", "MB", "GB"};
constexpr float sizeStep = 1024;

template <class Number>
Number ParseNumber(std::string_view text, std::string_view kind, auto... format) {
    std::string_view number = Trim(text);
    // The standard parser refuses a plus sign, and takes "inf" and "nan".
    const std::size_t signs = number.find_first_not_of("+-");
    const bool beginsWell = signs <= 1 && !IsAlphabetCharacter(number[signs]);
    if (number.starts_with('+')) number.remove_prefix(1);

    Number value{};
    const auto [end, error] = std::from_chars(number.begin(), number.end(), value, format...);
    if (!beginsWell || end != number.end() || error == std::errc::invalid_argument) {
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, kind));
    }
    if (error != std::errc()) throw std::out_of_range(fmt::format("\"{}\" is out of range", text));
    return value;
}

std::optional<std::int32_t> NamedFlags(EnumTable members, std::string_view text) {
    std::int32_t flags = 0;
    for (const std::string& name : SplitText(text, ',')) {
        const std::optional<std::int32_t> number = FindEnumNumber(members, Trim(name));
        if (!number) return std::nullopt;
        flags |= *number;
    }
    return flags;
}

}  // namespace

bool StringToBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    throw std::invalid_argument(fmt::format("\"{}\" is neither true nor false", text));
}

std::int32_t StringToInt(std::string_view text) {
    return ParseNumber<std::int32_t>(text, "a whole number");
}

std::int64_t StringToLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text, "a whole number");
}

std::uint64_t StringToULong(std::string_view text) {
    return ParseNumber<std::uint64_t>(text, "a whole number of 0 or more");
}

float StringToFloat(std::string_view text) {
    return ParseNumber<float>(text, "a number");
}

double StringToDouble(std::string_view text) {
    return ParseNumber<double>(text, "a number");
}

Decimal StringToDecimal(std::string_view text) {
    return ParseNumber<Decimal>(text, "a decimal number", std::chars_format::fixed);
}

DateTime StringToDateTime(std::string_view text) {
    return DateTime::Parse(text);
}

std::uint64_t StringToBytes(std::string_view text) {
    const std::string unit(std::find_if_not(text.rbegin(), text.rend(), IsAlphabetCharacter).base(), text.end());
    float count = StringToFloat(text.substr(0, text.find_first_not_of("0123456789.")));
    for (const std::string_view known : sizeUnits) {
        if (EqualsIgnoreCase(unit, known)) return TruncateTo<std::uint64_t>(count);
        count *= sizeStep;
    }
    throw std::invalid_argument("unit " + unit + " is invalid for bytes");
}

std::int32_t StringToEnumNumber(EnumTable members, std::string_view text) {
    if (const std::optional<std::int32_t> named = NamedFlags(members, text)) return *named;
    return ParseNumber<std::int32_t>(text, "a known name or a whole number");
}

std::string FloatToString(float value) {
    return ShortestText(value);
}

std::string DoubleToString(double value) {
    return ShortestText(value);
}

std::string DecimalToString(Decimal value) {
    std::array<char, std::numeric_limits<Decimal>::max_exponent10 + 64> buffer;
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr};
}

std::string BytesToString(std::uint64_t count) {
    auto size = static_cast<float>(count);
    std::size_t unit = 0;
    for (; count >= 1024 && unit + 1 < sizeUnits.size(); count /= 1024, ++unit) size /= sizeStep;
    return CompositeFormat("{0:0.##} {1}", size, sizeUnits[unit]);
}

std::string TimespanToString(TimeSpan span) {
    if (span.Days() > 0)
        return fmt::format("{}d {}h {}m {}s", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
    if (span.Hours() > 0) return fmt::format("{}h {}m {}s", span.Hours(), span.Minutes(), span.Seconds());
    if (span.Minutes() > 0) return fmt::format("{}m {}s", span.Minutes(), span.Seconds());
    return fmt::format("{}s", span.Seconds());
}

}  // namespace redoubt::StaticUtils
