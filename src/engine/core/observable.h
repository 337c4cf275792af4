#pragma once

#include <utility>

#include "engine/core/signal.h"

namespace redoubt {

/// A value that gives itself to each new subscriber, and then each change, synchronously.
/// A copy has the value but not the subscribers; assigning sets the value. Moving takes the subscribers along.
/// `From` (stream.h) turns it into a stream that can be filtered and combined.
template <class T>
class Observable {
public:
    using Value = T;

    Observable() = default;
    explicit Observable(T value) : value(std::move(value)) {}
    Observable(const Observable& other) : value(other.value) {}
    Observable(Observable&&) noexcept = default;
    Observable& operator=(const Observable& other) {
        Set(other.value);
        return *this;
    }

    const T& Get() const { return value; }

    /// Notifies only when the value changes.
    void Set(T next) {
        if (!(next == value)) SetAndNotify(std::move(next));
    }

    void SetAndNotify(T next) {
        // Handlers get a copy, which stays as it is when one of them sets the value again.
        value = next;
        channel.Publish(&next);
    }

    template <class Amount>
    void Add(const Amount& amount) {
        Set(static_cast<T>(value + amount));
    }

    template <class Handler>
    Subscription Subscribe(Handler handler) const {
        const T current = value;
        return channel.Add(detail::Erase<T>(std::move(handler)), &current);
    }

    friend bool operator==(const Observable& a, const Observable& b) { return a.value == b.value; }

private:
    T value{};
    mutable detail::Channel channel;
};

}  // namespace redoubt
