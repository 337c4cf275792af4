#pragma once

#include <ranges>

namespace redoubt {

/// The first of the items with the highest score; null when no score is above zero.
template <class Items>
auto* BestOf(const Items& items, auto score) {
    const std::ranges::range_value_t<Items>* best = nullptr;
    for (double highest = 0; const auto& item : items) {
        if (const double value = score(item); value > highest) highest = value, best = &item;
    }
    return best;
}

}  // namespace redoubt
