#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace redoubt {

/// Puts every `Global` back to its first value. The engine calls it as it shuts down.
void ResetGlobals();

namespace detail {
void AddGlobalReset(std::function<void()> reset);
}

/// A mutable static. One process starts and ends the game many times, and each start finds it at its first value.
///
///     inline static Global<int> stage{-1};
///     *stage = 3;
template <class T>
class Global {
public:
    template <class... Args>
    explicit Global(Args... args) : value(args...) {
        detail::AddGlobalReset([this, args...] {
            std::destroy_at(&value);
            std::construct_at(&value, args...);
        });
    }
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value;
};

}  // namespace redoubt
