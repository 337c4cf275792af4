#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"

// The machinery behind task.h.

namespace redoubt {

template <class T>
class Task;

namespace detail {

/// The state that a coroutine shares with the handles of its task.
class TaskCore : public std::enable_shared_from_this<TaskCore> {
public:
    TaskCore() = default;
    TaskCore(const TaskCore&) = delete;
    TaskCore& operator=(const TaskCore&) = delete;
    /// Reports an error that nobody has looked at.
    ~TaskCore();

    void Attach(std::coroutine_handle<> coroutine, const Object* owner);
    /// Marks the coroutine as standing at a wait. False when it was cancelled while running: it has then been ended.
    bool Suspend();
    /// Takes back `Suspend`, for a wait that turns out to be over already.
    void Proceed() { running = true; }
    void Resume();
    void Cancel();
    void SetError(std::exception_ptr thrown) { error = thrown; }
    /// Frees the coroutine and lets the awaiting tasks go on.
    void Finish();
    void AddAwaiter(std::shared_ptr<TaskCore> awaiter, bool sharesCancellation);

    bool IsDone() const { return done; }
    bool IsCancelled() const { return done && cancelled; }
    void RequireSuccess();

    static void CancelAll();

private:
    struct Awaiter {
        std::shared_ptr<TaskCore> task;
        bool sharesCancellation;
    };

    void Unlink();

    std::coroutine_handle<> frame;
    std::vector<Awaiter> awaiters;
    std::exception_ptr error;
    TaskCore* previous = nullptr;
    TaskCore* next = nullptr;
    bool running = false;
    bool done = false;
    bool cancelled = false;
    bool errorSeen = false;
};

template <class T>
struct TaskState : TaskCore {
    T Result() {
        RequireSuccess();
        if constexpr (std::copy_constructible<T>) {
            return *value;
        } else {
            return std::move(*value);
        }
    }

    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskCore {
    void Result() { RequireSuccess(); }
};

struct TaskAwaiter {
    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiter) const {
        return Suspend(awaiter.promise().Core());
    }
    bool Suspend(std::shared_ptr<TaskCore> awaiter) const;

    std::shared_ptr<TaskCore> awaited;
    bool sharesCancellation;
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
        finished.promise().Core()->Finish();
    }
    void await_resume() const noexcept {}
};

template <class T>
struct PromiseResult {
    template <class Value = T>
    void return_value(Value&& value) {
        state->value.emplace(std::forward<Value>(value));
    }

    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <>
struct PromiseResult<void> {
    void return_void() {}

    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

template <class T>
class Promise : public PromiseResult<T> {
public:
    Promise() = default;
    template <class... Args>
    Promise(const Object& owner, const Args&...) : owner(&owner) {}

    Task<T> get_return_object() {
        this->state->Attach(std::coroutine_handle<Promise>::from_promise(*this), owner);
        return Task<T>(this->state);
    }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() { this->state->SetError(std::current_exception()); }

    std::shared_ptr<TaskCore> Core() const { return this->state; }

private:
    const Object* owner = nullptr;
};

}  // namespace detail
}  // namespace redoubt
