#pragma once

#include <functional>
#include <iterator>
#include <stdexcept>

#include "engine/core/random.h"

namespace redoubt::RandomExtensions {

/// From `min` up to but excluding `max`.
inline int NextInt(Random& random, int min, int max) {
    if (min > max) throw std::out_of_range("a range cannot end below its start");
    return random.Range(min, max);
}

/// From 0 to 1, which rounding can reach.
inline float NextFloat(Random& random) {
    return static_cast<float>(random.NextDouble());
}

inline float NextFloat(Random& random, float min, float max) {
    return (max - min) * NextFloat(random) + min;
}

inline double NextDouble(Random& random, double min, double max) {
    return (max - min) * random.NextDouble() + min;
}

}  // namespace redoubt::RandomExtensions

namespace redoubt::IEnumerableExtensions {

/// Points at one element, drawn with a chance in proportion to its weight (a function, or a pointer to a member).
/// A weight of 0 is never drawn; with no other weights the result is null.
template <class Sequence>
auto RandomElementByWeight(Sequence& sequence, auto weightSelector) -> decltype(&*std::begin(sequence)) {
    const auto weightOf = [&](const auto& element) { return static_cast<float>(std::invoke(weightSelector, element)); };
    float total = 0;
    for (const auto& element : sequence) total += weightOf(element);

    Random random = Random::Fresh();
    const float target = RandomExtensions::NextFloat(random, 0, total);
    float sum = 0;
    for (auto& element : sequence) {
        const float weight = weightOf(element);
        sum += weight;
        if (weight != 0 && sum >= target) return &element;
    }
    return nullptr;
}

}  // namespace redoubt::IEnumerableExtensions
