#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "config/enums/objects.h"
#include "framework/utils/parsing.h"

// For lists whose entries each describe one kind of enemy, their `objectIndex`.
namespace redoubt {

/// The first entry of that kind, or null.
template <class Entry>
const Entry* FindEntryOfKind(const std::vector<Entry>& entries, ObjectIndex kind) {
    const auto found = std::ranges::find(entries, kind, &Entry::objectIndex);
    return found == entries.end() ? nullptr : &*found;
}

/// The position of the first entry of the kind that has this name or number, or -1.
template <class Entry>
int PositionOfKind(const std::vector<Entry>& entries, std::string_view kindName) {
    const Entry* found = FindEntryOfKind(entries, StaticUtils::StringToEnum<ObjectIndex>(kindName));
    return found ? static_cast<int>(found - entries.data()) : -1;
}

/// Stores the values under that kind, in a new entry if it has none.
template <class Entry>
void StoreAsKind(std::vector<Entry>& entries, std::string_view kindName, Entry values) {
    values.objectIndex = StaticUtils::StringToEnum<ObjectIndex>(kindName);
    const int position = PositionOfKind(entries, kindName);
    (position < 0 ? entries.emplace_back() : entries[position]) = values;
}

}  // namespace redoubt
