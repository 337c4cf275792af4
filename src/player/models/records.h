#pragma once

#include "engine/core/numbers.h"
#include "engine/core/observable.h"
#include "framework/common/encrypt_int.h"
#include "player/models/base_player_model.h"

#include <algorithm>
#include <functional>

namespace redoubt {

/// The first record whose `key` member equals `value`, or null.
template <class Records, class Key, class Value>
auto* FindRecord(Records& records, Key key, const Value& value) {
    const auto found = std::ranges::find(records, value, key);
    return found == records.end() ? nullptr : &*found;
}

/// Appends a new record with that key.
template <class Records, class Key, class Value>
auto& AddRecord(Records& records, Key key, const Value& value) {
    auto& record = records.emplace_back();
    std::invoke(key, record) = value;
    return record;
}

template <class Records, class Key, class Value>
auto& FindOrAddRecord(Records& records, Key key, const Value& value) {
    auto* found = FindRecord(records, key, value);
    return found ? *found : AddRecord(records, key, value);
}

/// As `FindOrAddRecord`, but a new record is saved at once.
template <class Records, class Key, class Value>
auto& FindOrSaveRecord(BasePlayerModel& model, Records& records, Key key, const Value& value) {
    if (auto* found = FindRecord(records, key, value)) return *found;
    auto& record = AddRecord(records, key, value);
    model.Save();
    return record;
}

bool Contains(const auto& values, const auto& value) {
    return std::ranges::find(values, value) != values.end();
}

void AddOnce(auto& values, const auto& value) {
    if (!Contains(values, value)) values.push_back(value);
}

/// Adds to a saved counter. Whatever number a file holds, overflow only wraps around.
template <std::integral Int>
void Increase(Observable<Int>& counter, std::type_identity_t<Int> amount) {
    counter.Set(WrappingAdd(counter.Get(), amount));
}

template <class Int, Int mask>
void Increase(Observable<MaskedInteger<Int, mask>>& counter, std::type_identity_t<Int> amount) {
    counter.Set(WrappingAdd<Int>(counter.Get(), amount));
}

/// Notifies through a flag whose value means nothing.
inline void Flip(Observable<bool>& signal) {
    signal.Set(!signal.Get());
}

}  // namespace redoubt
