/*
 * Each curve is written once, as a slow start from 0 to 1; `Out` and `InOut` derive the other
 * forms, and `Eased` picks one.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace redoubt {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1 - std::cos(t * pi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Dips below 0 first, to about -0.088 at 0.5, so the `Out` form overshoots 1.
float Back(float t) {
    constexpr float tenPercentOvershoot = 1.70158f;
    return t * t * (t + tenPercentOvershoot * (t - 1));
}

float Elastic(float t) {
    constexpr float period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
}

float Bounce(float t) {
    return t * t * std::abs(std::cos((1 - t) * 3.5f * pi));
}

// Turns the curve by half a turn: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

// Two half-size copies meet at 0.5: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Makes the ends exact, which `Elastic` alone is not: at 0 it gives about -0.0005.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::OutBounce: return Out(Bounce, t);
    }
    return t;
}

}  // namespace redoubt
