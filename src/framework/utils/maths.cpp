#include "framework/utils/maths.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/numbers.h"

namespace redoubt::StaticUtils {

float IsPointInsideTriangle_sign(Vec2 p1, Vec2 p2, Vec2 p3) {
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

bool IsPointInsideTriangle(Vec2 pt, Vec2 a, Vec2 b, Vec2 c) {
    const auto [lowest, highest] =
        std::minmax({IsPointInsideTriangle_sign(pt, a, b), IsPointInsideTriangle_sign(pt, b, c),
                     IsPointInsideTriangle_sign(pt, c, a)});
    return lowest >= 0 || highest <= 0;
}

bool IsPointInsideOval(Vec2 center, Vec2 range, Vec2 pos) {
    return Pow(pos.x - center.x, 2) / Pow(range.x, 2) + Pow(pos.y - center.y, 2) / Pow(range.y, 2) <= 1;
}

double Pow(double x, int pow) {
    return Pow(x, pow, std::multiplies(), 1.0);
}

std::int64_t Pow(std::int64_t x, int pow) {
    return Pow(x, pow, WrappingMultiply<std::int64_t>, std::int64_t{1});
}

std::int64_t Pow(std::int32_t x, int pow) {
    return Pow(std::int64_t{x}, pow);
}

std::int64_t Factorial(int n) {
    std::int64_t product = 1;
    for (int factor = n; factor > 1; --factor) product = WrappingMultiply(product, factor);
    return product;
}

std::int64_t Combinations(int n, int r) {
    if (Factorial(r) == 0 || Factorial(n - r) == 0) throw std::overflow_error("too many combinations to count");
    return Factorial(n) / Factorial(r) / Factorial(n - r);
}

float BernsteinPolynomial(int n, int i, float t) {
    return static_cast<float>(static_cast<double>(Combinations(n, i)) * Pow(t, i) * Pow(1 - t, n - i));
}

Vec2 BezierInterpolate(float t, std::span<const Vec2> lPoints) {
    if (t <= 0 || t >= 1) {
        if (lPoints.empty()) throw std::out_of_range("a curve without points has no ends");
        return t <= 0 ? lPoints.front() : lPoints.back();
    }
    const int degree = static_cast<int>(lPoints.size()) - 1;
    Vec2 sum{};
    for (int i = 0; i <= degree; ++i) sum += lPoints[i] * BernsteinPolynomial(degree, i, t);
    return sum;
}

int GetDigitAtLocation(double d, int location) {
    const double shifted = location >= 0 ? d / Pow(10.0, location) : (d - std::trunc(d)) * Pow(10.0, -location);
    return TruncateTo(std::fmod(shifted, 10));
}

int GetNumberOfDigits(double d) {
    int digits = 1;
    for (; d >= 10 && std::isfinite(d); d /= 10) ++digits;
    return digits;
}

}  // namespace redoubt::StaticUtils
