#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/subscription.h"

namespace redoubt {

namespace detail {

/// The handlers of one source, with their argument type erased so that this is compiled once.
/// Handlers may subscribe, unsubscribe, notify and destroy the source while they are being called.
class Channel {
public:
    using Handler = std::function<void(const void*)>;

    /// Calls the new handler with `current` at once, if there is one.
    Subscription Add(Handler handler, const void* current = nullptr);
    /// Calls every handler.
    void Broadcast(const void* value);
    /// Calls every handler, but stops as soon as one of them has published a newer value: all have seen that one.
    void Publish(const void* value);
    void Clear();
    bool IsEmpty() const;

private:
    struct Slot;
    struct Slots;

    void Notify(const void* value, bool yieldsToNewer);

    std::shared_ptr<Slots> slots;
};

/// Lets a handler leave out a value that it has no use for.
template <class T, class Fn>
decltype(auto) CallWith(Fn& fn, const T& value) {
    if constexpr (std::invocable<Fn&, const T&>) {
        return fn(value);
    } else {
        return fn();
    }
}

template <class T, class Fn>
Channel::Handler Erase(Fn fn) {
    return [fn = std::move(fn)](const void* value) mutable { CallWith(fn, *static_cast<const T*>(value)); };
}

}  // namespace detail

/// The value of an event that carries none.
struct Unit {
    friend constexpr bool operator==(Unit, Unit) = default;
};

/// An event. Handlers run at once, in the order they subscribed; each takes the value or nothing.
template <class T = Unit>
class Signal {
public:
    using Value = T;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    template <class Handler>
    Subscription Subscribe(Handler handler) const {
        return channel.Add(detail::Erase<T>(std::move(handler)));
    }

    void Emit(const T& value = {}) { channel.Broadcast(&value); }
    void RemoveAllListeners() { channel.Clear(); }
    bool HasListeners() const { return !channel.IsEmpty(); }

private:
    mutable detail::Channel channel;
};

}  // namespace redoubt
