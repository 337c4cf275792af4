/*
 * Takes a task's state from running, through its waits, to done, and passes the outcome on to its
 * awaiters. Cancelling a running coroutine only sets a flag, which the next wait acts on; one that
 * stands at a wait is ended at once. Unfinished coroutines are linked in a list, so that they can
 * all be ended together.
 */
#include "engine/core/task_core.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace redoubt::detail {
namespace {

/// The head of the list of unfinished coroutines, which lets a shutdown free them all.
TaskCore* newest = nullptr;

}  // namespace

TaskCore::~TaskCore() {
    if (error && !errorSeen) ReportUnhandled(error);
}

void TaskCore::Attach(std::coroutine_handle<> coroutine, const Object* owner) {
    frame = coroutine;
    running = true;
    next = std::exchange(newest, this);
    if (next) next->previous = this;
    if (owner) owner->Adopt(weak_from_this());
}

void TaskCore::Unlink() {
    (previous ? previous->next : newest) = next;
    if (next) next->previous = previous;
}

bool TaskCore::Suspend() {
    running = false;
    if (cancelled) Finish();
    return !done;
}

void TaskCore::Resume() {
    if (done) return;
    running = true;
    frame.resume();
}

void TaskCore::Cancel() {
    if (done) return;
    cancelled = true;
    if (!running) Finish();
}

void TaskCore::Finish() {
    // Destroying the frame also destroys the promise and its share of this state, so the state
    // must be held until the awaiters are served.
    const auto self = shared_from_this();
    if (running) cancelled = false;  // It reached its end before it met another wait.
    done = true;
    running = false;
    if (frame) {
        Unlink();
        std::exchange(frame, {}).destroy();
    }
    for (const auto& [task, sharesCancellation] : std::exchange(awaiters, {})) {
        if (cancelled && sharesCancellation) {
            task->Cancel();
        } else {
            task->Resume();
        }
    }
}

void TaskCore::AddAwaiter(std::shared_ptr<TaskCore> awaiter, bool sharesCancellation) {
    awaiters.push_back({std::move(awaiter), sharesCancellation});
}

void TaskCore::RequireSuccess() {
    if (!done || cancelled) throw std::logic_error("the task has not run to its end");
    errorSeen = true;
    if (error) std::rethrow_exception(error);
}

void TaskCore::CancelAll() {
    while (newest) {
        // With its awaiters dropped, ending this task resumes none of them; those that are
        // coroutines are still in the list and end in their turn.
        newest->awaiters.clear();
        newest->Cancel();
    }
}

bool TaskAwaiter::Suspend(std::shared_ptr<TaskCore> awaiter) const {
    if (!awaited) throw std::logic_error("an empty task was awaited");
    if (awaited->IsCancelled() && sharesCancellation) awaiter->Cancel();
    // From here on, `this` is gone if the awaiter has ended.
    if (!awaiter->Suspend()) return true;
    // The awaited task is over, so the awaiter is marked as running again and goes on without
    // suspending.
    if (awaited->IsDone()) {
        awaiter->Proceed();
        return false;
    }
    awaited->AddAwaiter(std::move(awaiter), sharesCancellation);
    return true;
}

}  // namespace redoubt::detail
