#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace redoubt {

/// A small seeded generator that gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// The source of every draw that affects play.
    static Random& Shared();
    /// For sparks and the like, so that how a battle looks never changes how it goes.
    static Random& Cosmetic();
    /// A new generator with a seed of its own. Making one does not disturb the others.
    static Random Fresh();
    /// Seeds all three of the above.
    static void Seed(std::uint64_t seed);

    std::uint64_t Next();
    /// In [0, 1).
    float Value();
    double NextDouble();
    /// In [min, maxExclusive); `min` when that range is empty.
    int Range(int min, int maxExclusive);
    float Range(float min, float max);

    template <class Items>
    decltype(auto) Pick(Items&& items) {
        if (std::empty(items)) throw std::out_of_range("cannot pick from an empty list");
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
            std::swap(items[last], items[Range(0, last + 1)]);
        }
    }

private:
    std::uint64_t state;
};

}  // namespace redoubt
