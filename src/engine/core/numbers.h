#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace redoubt {

/// Rounds to `decimals` places; a tie goes to the even neighbour (0.5 gives 0, 1.5 and 2.5 give 2).
double RoundHalfEven(double value, int decimals = 0);

/// Drops the fraction. Unlike a cast it is defined everywhere: it stops at the type's limits, and not-a-number gives 0.
template <std::integral Int = std::int32_t>
Int TruncateTo(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Int>(value);
}

/// The nearest integer, ties to even.
inline std::int32_t RoundToInt(double value) {
    return TruncateTo(RoundHalfEven(value));
}

/// The low 32 bits, as a signed number.
constexpr std::int32_t Wrap32(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

/// Addition that wraps around in the type of `a`, for counters whose overflow must be harmless.
template <std::integral Int>
constexpr Int WrappingAdd(Int a, std::type_identity_t<Int> b) {
    return static_cast<Int>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

template <std::integral Int>
constexpr Int WrappingMultiply(Int a, std::type_identity_t<Int> b) {
    return static_cast<Int>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

/// The shortest text that reads back as the same number: "0.1", "250", "1E+20", "NaN". Independent of the locale.
std::string ShortestText(float value);
std::string ShortestText(double value);

}  // namespace redoubt
