#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/core/object.h"
#include "engine/core/task_core.h"

namespace redoubt {

/// Work that starts at once and goes on in the frame loop, on the main thread.
///
/// A coroutine that is a member of an `Object` (or takes a reference to one first) belongs to it, and ends silently
/// once that object is gone; so does every task that awaits it. Work that must outlive its screen is a static or
/// free function. Coroutines take their parameters by value, and no capturing lambda is a coroutine.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;

    /// No task: it reads as done, and must not be awaited.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state(std::move(state)) {}

    /// Lets the task run on by itself. If it fails, its error is logged.
    void Forget() { state.reset(); }
    /// Ends the task at the wait where it stands.
    void Cancel() {
        if (state) state->Cancel();
    }

    bool IsDone() const { return !state || state->IsDone(); }
    bool IsCancelled() const { return state && state->IsCancelled(); }
    /// The value of a finished task; rethrows its error.
    T Result() const { return state->Result(); }

    auto operator co_await() const {
        struct Awaiter : detail::TaskAwaiter {
            T await_resume() const { return static_cast<detail::TaskState<T>&>(*awaited).Result(); }
        };
        return Awaiter{{state, true}};
    }

    /// Awaits the task, but goes on if it is cancelled. Yields whether it ran to its end.
    auto SuppressCancellation() const {
        struct Awaiter : detail::TaskAwaiter {
            bool await_resume() const {
                if (awaited->IsCancelled()) return false;
                awaited->RequireSuccess();
                return true;
            }
        };
        return Awaiter{{state, false}};
    }

private:
    std::shared_ptr<detail::TaskState<T>> state;
};

/// A task that is ended by hand, from a callback. Copies share it; only the first ending counts.
/// Its awaiters go on at once, inside the call that ends it.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }
    bool IsDone() const { return state->IsDone(); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (IsDone()) return;
        if constexpr (!std::is_void_v<T>) state->value.emplace(std::forward<Value>(value)...);
        state->Finish();
    }
    void SetException(std::exception_ptr error) const {
        if (IsDone()) return;
        state->SetError(error);
        state->Finish();
    }
    void Cancel() const { state->Cancel(); }

private:
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
};

/// What the waits below return, to be awaited. Each is first tested in the frame loop, never on the spot.
class [[nodiscard]] Wait {
public:
    Wait(std::function<bool()> isOver, CancellationToken token) : isOver(std::move(isOver)), token(std::move(token)) {}

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Schedule(waiter.promise().Core());
    }
    /// Rethrows what the condition threw.
    void await_resume() const;

private:
    friend void ResumeTasks();
    void Schedule(std::shared_ptr<detail::TaskCore> waiter);

    std::function<bool()> isOver;
    CancellationToken token;
    std::exception_ptr error;
};

Wait NextFrame(CancellationToken token = {});
Wait DelayFrames(int frames, CancellationToken token = {});
/// On engine time.
Wait Delay(double seconds, CancellationToken token = {});
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// Ends when all have. The first error in the list's order is then rethrown.
Task<> WhenAll(std::vector<Task<>> tasks);

/// For the frame loop.
void ResumeTasks();
void CancelAllTasks();

}  // namespace redoubt
