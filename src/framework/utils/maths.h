#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/core/math.h"

namespace redoubt::StaticUtils {

/// Its sign tells on which side of the line from `p2` to `p3` the point `p1` lies.
float IsPointInsideTriangle_sign(Vec2 p1, Vec2 p2, Vec2 p3);
/// Edges and corners are inside, and either winding will do.
bool IsPointInsideTriangle(Vec2 pt, Vec2 a, Vec2 b, Vec2 c);
/// `range` holds the two radii.
bool IsPointInsideOval(Vec2 center, Vec2 range, Vec2 pos);

/// A power by repeated squaring, of anything that can be multiplied. A negative exponent throws.
template <class T>
T Pow(T x, int pow, auto mul, T numberOne) {
    if (pow < 0) throw std::domain_error("the exponent is negative");
    T result = numberOne;
    for (; pow != 0; pow >>= 1) {
        if (pow % 2 == 1) result = mul(result, x);
        x = mul(x, x);
    }
    return result;
}

double Pow(double x, int pow);
/// Integer powers and factorials wrap around.
std::int64_t Pow(std::int64_t x, int pow);
std::int64_t Pow(std::int32_t x, int pow);
std::int64_t Factorial(int n);
/// Exact for `n` up to 20.
std::int64_t Combinations(int n, int r);

float BernsteinPolynomial(int n, int i, float t);
/// Stays at the first point below 0 and at the last above 1.
Vec2 BezierInterpolate(float t, std::span<const Vec2> lPoints);

/// Location 0 is the units, 1 the tens and -1 the tenths.
int GetDigitAtLocation(double d, int location);
/// Of the whole part.
int GetNumberOfDigits(double d);

}  // namespace redoubt::StaticUtils
