#pragma once

#include <algorithm>
#include <vector>

namespace redoubt {

/// Removes one occurrence and keeps the order of the rest. Returns whether there was one.
template <class T, class Value>
bool EraseFirst(std::vector<T>& items, const Value& value) {
    const auto found = std::find(items.begin(), items.end(), value);
    if (found == items.end()) return false;
    items.erase(found);
    return true;
}

}  // namespace redoubt
