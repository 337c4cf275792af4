#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace redoubt {

inline constexpr int sampleRate = 44'100;

/// Left and right.
using Frame = std::array<float, 2>;
using Track = std::vector<Frame>;

inline std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * sampleRate));
}

/// The gains of the two sides, at equal power, from -1 (left) to 1.
inline std::array<double, 2> PanGains(double pan) {
    return {std::sqrt(1 - pan), std::sqrt(1 + pan)};
}

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        double low, band, high;
    };

    void Tune(double hertz, double resonance) {
        g = std::tan(std::numbers::pi * std::min(hertz / sampleRate, 0.45));
        damping = 1 / resonance;
    }

    Output Process(double input) {
        const double high = (input - (damping + g) * bandState - lowState) / (1 + g * (g + damping));
        const double band = g * high + bandState;
        const double low = g * band + lowState;
        bandState = g * high + band;
        lowState = g * band + low;
        return {low, band * damping, high};
    }

private:
    double g = 0, damping = 1;
    double bandState = 0, lowState = 0;
};

}  // namespace redoubt
