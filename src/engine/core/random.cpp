/*
 * Produces repeatable pseudo-random numbers from a 64-bit state. One seed feeds a source of seeds,
 * from which the shared and cosmetic generators and each `Fresh` one start, so draws from one do
 * not advance the others.
 */
#include "engine/core/random.h"

#include "engine/core/global.h"

namespace redoubt {
namespace {

struct Sources {
    explicit Sources(std::uint64_t seed = 0) : seeds(seed), shared(seeds.Next()), cosmetic(seeds.Next()) {}

    // Must be declared first: members initialise in this order, and the other two draw from it.
    Random seeds;
    Random shared;
    Random cosmetic;
};
Global<Sources> sources;

}  // namespace

Random& Random::Shared() {
    return sources->shared;
}

Random& Random::Cosmetic() {
    return sources->cosmetic;
}

Random Random::Fresh() {
    return Random(sources->seeds.Next());
}

void Random::Seed(std::uint64_t seed) {
    *sources = Sources(seed);
}

// The SplitMix64 algorithm: a counter passed through a bit mixer.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

double Random::NextDouble() {
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting, because the span of two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace redoubt
