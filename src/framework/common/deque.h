/*
 * Wraps a standard deque so that both ends share one check: taking or peeking calls `RequireItem`
 * first, and an empty queue throws `std::out_of_range` where the bare container would be undefined
 * behaviour. Iteration is read-only.
 */
#pragma once

#include <deque>
#include <stdexcept>
#include <utility>

namespace redoubt {

/// A double-ended queue that throws rather than read past its ends.
template <class T>
class Deque {
public:
    int Count() const { return static_cast<int>(items.size()); }
    void Clear() { items.clear(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    void Enqueue_begin(T item) { items.push_front(std::move(item)); }
    void Enqueue_end(T item) { items.push_back(std::move(item)); }

    // Moves the item out before the pop destroys its slot, so types that can only be moved work
    // too.
    T Dequeue_begin() {
        RequireItem(dequeueError);
        T item = std::move(items.front());
        items.pop_front();
        return item;
    }
    T Dequeue_end() {
        RequireItem(dequeueError);
        T item = std::move(items.back());
        items.pop_back();
        return item;
    }

    // Adding at either end leaves this reference valid; dequeuing the item or `Clear` ends it.
    const T& Peek_begin() const {
        RequireItem(peekError);
        return items.front();
    }
    const T& Peek_end() const {
        RequireItem(peekError);
        return items.back();
    }

private:
    static constexpr const char* dequeueError = "cannot dequeue from an empty queue";
    static constexpr const char* peekError = "cannot peek from an empty queue";

    void RequireItem(const char* error) const {
        if (items.empty()) throw std::out_of_range(error);
    }

    std::deque<T> items;
};

}  // namespace redoubt
