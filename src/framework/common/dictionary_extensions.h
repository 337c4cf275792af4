#pragma once

#include <algorithm>
#include <concepts>
#include <utility>

#include "engine/core/numbers.h"

/// Counting and merging, for `OrderedMap` and the standard maps alike. A missing number counts as 0.
namespace redoubt::DictionaryExtensions {

template <class Map>
void AddOrSet(Map& dic, const typename Map::key_type& key, typename Map::mapped_type val) {
    dic.insert_or_assign(key, std::move(val));
}

template <class Map, class OtherMap>
void AddOrSet(Map& dic, const OtherMap& otherDic) {
    for (const auto& [key, value] : otherDic) dic.insert_or_assign(key, value);
}

template <class Map>
void AddOrSetMax(Map& dic, const typename Map::key_type& key, typename Map::mapped_type val) {
    auto& stored = dic[key];
    stored = std::max(stored, val);
}

/// Adds to the key's total. Integers wrap around.
template <class Map>
void AddOrUpdate(Map& dic, const typename Map::key_type& key, typename Map::mapped_type val) {
    auto& total = dic[key];
    if constexpr (std::integral<typename Map::mapped_type>) {
        total = WrappingAdd(total, val);
    } else {
        total += val;
    }
}

/// Stores the default under a missing key.
template <class Map>
auto& GetOrDefault(Map& dic, const typename Map::key_type& key, typename Map::mapped_type defaultValue) {
    return dic.try_emplace(key, std::move(defaultValue)).first->second;
}

}  // namespace redoubt::DictionaryExtensions
