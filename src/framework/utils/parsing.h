#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"

namespace redoubt {

/// A money amount: wide enough for a price in millionths to keep every digit.
using Decimal = long double;

}  // namespace redoubt

/// Values to and from text, the same on every device whatever its language. The parsers ignore surrounding white space
/// and throw `std::invalid_argument` for any other form, or `std::out_of_range` for a value that does not fit.
namespace redoubt::StaticUtils {

bool StringToBool(std::string_view text);
std::int32_t StringToInt(std::string_view text);
std::int64_t StringToLong(std::string_view text);
std::uint64_t StringToULong(std::string_view text);
float StringToFloat(std::string_view text);
double StringToDouble(std::string_view text);
/// Takes no exponent.
Decimal StringToDecimal(std::string_view text);
/// See `DateTime::Parse` for the forms.
DateTime StringToDateTime(std::string_view text);
/// A size such as "1.5 KB", in b, kb, mb or gb.
std::uint64_t StringToBytes(std::string_view text);

/// A number that no member has is kept as it is.
template <Enum E>
constexpr E IntToEnum(std::int32_t number) {
    return static_cast<E>(number);
}

/// A member's name in its exact case, several joined by commas (flags), or any integer.
std::int32_t StringToEnumNumber(EnumTable members, std::string_view text);

template <Enum E>
E StringToEnum(std::string_view text) {
    return IntToEnum<E>(StringToEnumNumber(enumMembers<E>, text));
}

std::string FloatToString(float value);
std::string DoubleToString(double value);
std::string DecimalToString(Decimal value);
/// "1023 B", "1.5 KB".
std::string BytesToString(std::uint64_t count);
/// "1d 0h 0m 5s", "1m 30s": from the largest unit that is not 0.
std::string TimespanToString(TimeSpan span);

}  // namespace redoubt::StaticUtils
