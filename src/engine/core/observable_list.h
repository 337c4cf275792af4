/*
 * Wraps a vector so that others can follow its changes. Each single change alters `items` first,
 * then emits its signal, then updates `count`, so during `onAdded` or `onRemoved` the items are
 * new while `CountRx` still holds the old count. Whole-list assignment is replayed as a clear
 * followed by single additions.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/observable.h"

namespace redoubt {

/// A list that reports its changes, each after it has been made.
template <class T>
class ObservableList {
public:
    Signal<T> onAdded;
    Signal<T> onRemoved;
    Signal<> onCleared;

    ObservableList() = default;
    // Copies the contents but not the signals, so a copy starts without listeners.
    ObservableList(const ObservableList& other) : items(other.items), count(other.count) {}
    ObservableList(ObservableList&&) noexcept = default;
    ObservableList& operator=(const ObservableList& other) {
        Assign(other.items);
        return *this;
    }

    const Observable<int>& CountRx() const { return count; }
    const std::vector<T>& Items() const { return items; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    bool Contains(const T& item) const { return std::ranges::find(items, item) != items.end(); }
    const T& operator[](int index) const { return items.at(index); }

    void Add(T item) {
        items.push_back(item);
        // Emits the local copy rather than the stored element, which a handler could move or
        // destroy by changing the list.
        onAdded.Emit(item);
        count.Set(Count());
    }

    void RemoveAt(int index) {
        // `at` throws for a bad index, negative ones included, before anything has changed.
        const T removed = std::move(items.at(index));
        items.erase(items.begin() + index);
        onRemoved.Emit(removed);
        count.Set(Count());
    }

    /// Removes the first equal item, if there is one.
    bool Remove(const T& item) {
        const auto found = std::ranges::find(items, item);
        if (found == items.end()) return false;
        RemoveAt(static_cast<int>(found - items.begin()));
        return true;
    }

    void Clear() {
        items.clear();
        onCleared.Emit();
        count.Set(Count());
    }

    // Taking the list by value keeps self-assignment working, since `Clear` empties `items` first.
    void Assign(std::vector<T> replacement) {
        Clear();
        for (auto&& item : replacement) Add(std::move(item));
    }

private:
    std::vector<T> items;
    Observable<int> count;
};

}  // namespace redoubt
