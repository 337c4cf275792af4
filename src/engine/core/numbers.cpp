/*
 * Rounds doubles and writes floating-point numbers as text, sharing one template between the two
 * widths.
 */
#include "engine/core/numbers.h"

#include <fmt/format.h>

#include <algorithm>

namespace redoubt {
namespace {

template <class Float>
std::string Shortest(Float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    std::string text = fmt::format("{}", value);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

}  // namespace

double RoundHalfEven(double value, int decimals) {
    constexpr double wholeNumbersOnly = 1e16;
    // Written as a negation so that not-a-number also returns here. Doubles this large have no
    // fraction left to round.
    if (!(std::abs(value) < wholeNumbersOnly)) return value;
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

std::string ShortestText(float value) {
    // Stays a float: widened to double, 0.1f would print as 0.10000000149011612.
    return Shortest(value);
}

std::string ShortestText(double value) {
    return Shortest(value);
}

}  // namespace redoubt
