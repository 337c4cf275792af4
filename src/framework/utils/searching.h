#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/observable_list.h"

/// Searches over arrays, lists and observable lists.
namespace redoubt::StaticUtils {

bool Exists(const auto& arr, auto match) {
    return std::any_of(std::begin(arr), std::end(arr), match);
}

/// A copy of the first match, if there is one.
template <class Range>
std::optional<std::ranges::range_value_t<Range>> FindStruct(const Range& arr, auto match) {
    const auto found = std::find_if(std::begin(arr), std::end(arr), match);
    return found != std::end(arr) ? std::optional(*found) : std::nullopt;
}

/// A copy of the first match, or the default value (null, in a list of pointers).
template <class Range>
std::ranges::range_value_t<Range> Find(const Range& arr, auto match) {
    return FindStruct(arr, match).value_or(std::ranges::range_value_t<Range>{});
}

/// -1 if it is not there.
int IndexOf(const auto& arr, const auto& item) {
    const auto found = std::find(std::begin(arr), std::end(arr), item);
    return found != std::end(arr) ? static_cast<int>(std::distance(std::begin(arr), found)) : -1;
}

/// Removes the matches one by one, from the last, and returns how many there were.
template <class T>
int RemoveAll(ObservableList<T>& arr, auto match) {
    int removed = 0;
    for (int i = arr.Count() - 1; i >= 0; --i) {
        if (!match(arr[i])) continue;
        arr.RemoveAt(i);
        ++removed;
    }
    return removed;
}

/// Consecutive pieces of `sz` elements; the last may be shorter.
template <class T>
std::vector<std::vector<T>> Split(const std::vector<T>& l, int sz) {
    if (sz < 1) throw std::invalid_argument("a piece must hold at least one element");
    std::vector<std::vector<T>> pieces;
    for (const T& item : l) {
        if (pieces.empty() || std::ssize(pieces.back()) == sz) pieces.emplace_back();
        pieces.back().push_back(item);
    }
    return pieces;
}

}  // namespace redoubt::StaticUtils

namespace redoubt::IListExtentions {

/// Throws `std::out_of_range` for a position outside the list.
void Swap(auto& list, std::size_t i, std::size_t j) {
    std::ranges::swap(list.at(i), list.at(j));
}

}  // namespace redoubt::IListExtentions
