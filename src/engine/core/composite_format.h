#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"

namespace redoubt {

/// One parameter of a composite format. It owns its value, so a label can keep it until the language changes.
class FormatArg {
public:
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(DateTime time) : value(time) {}
    FormatArg(TimeSpan span) : value(span) {}
    FormatArg(std::same_as<bool> auto flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArg(Enum auto member) : value(EnumName(member)) {}

    /// Any integer, also a masked one.
    template <std::convertible_to<std::int64_t> Int>
        requires(!std::same_as<Int, bool> && !std::floating_point<Int> && !Enum<Int>)
    FormatArg(Int number) : value(static_cast<std::int64_t>(number)) {}

    /// Numbers take N, F and P with a count of decimals ("N0" is 1,234), D and X with a count of digits, or a picture
    /// such as "0.##", "00" or "#,0.0%". Halves round away from zero. Times take the patterns of their `ToString`.
    std::string ToString(std::string_view format = {}) const;

    bool operator==(const FormatArg&) const = default;

private:
    std::variant<std::string, std::int64_t, float, double, DateTime, TimeSpan> value;
};

using FormatArgs = std::vector<FormatArg>;

/// Fills the placeholders {0}, {0,5} (right-aligned; negative for left), {0:N0} and {0,5:0.##}; {{ and }} are braces.
/// This is the format of translated texts. Throws `std::invalid_argument` for a stray brace or a missing parameter.
std::string CompositeFormat(std::string_view pattern, std::span<const FormatArg> args);

template <std::convertible_to<FormatArg>... Args>
std::string CompositeFormat(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return CompositeFormat(pattern, std::span(list.begin(), list.size()));
}

}  // namespace redoubt
