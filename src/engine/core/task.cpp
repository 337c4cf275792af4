#include "engine/core/task.h"

#include "engine/core/global.h"
#include "engine/core/time.h"

namespace redoubt {
namespace {

/// `wait` lies in the coroutine's frame, so it is there for as long as the task is not done.
struct Waiting {
    std::shared_ptr<detail::TaskCore> task;
    Wait* wait;
};
Global<std::vector<Waiting>> waiting;

}  // namespace

void Wait::Schedule(std::shared_ptr<detail::TaskCore> waiter) {
    if (token.IsCancelled()) waiter->Cancel();
    if (waiter->Suspend()) waiting->push_back({std::move(waiter), this});
}

void Wait::await_resume() const {
    if (error) std::rethrow_exception(error);
}

Wait NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

Wait DelayFrames(int frames, CancellationToken token) {
    return {[due = Time::FrameCount() + frames] { return Time::FrameCount() >= due; }, std::move(token)};
}

Wait Delay(double seconds, CancellationToken token) {
    constexpr double rounding = 1e-6;  // Sixty frames of a sixtieth make a second.
    return {[due = Time::SinceStartup() + seconds - rounding] { return Time::SinceStartup() >= due; },
            std::move(token)};
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return {std::move(condition), std::move(token)};
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

void ResumeTasks() {
    const auto isOver = [](Wait& wait) {
        try {
            return wait.isOver();
        } catch (...) {
            wait.error = std::current_exception();
            return true;
        }
    };

    // Waits that begin during this pass are appended, and first tested in the next.
    for (std::size_t i = 0, count = waiting->size(); i < count; ++i) {
        const auto [task, wait] = (*waiting)[i];
        if (task->IsDone()) continue;
        if (wait->token.IsCancelled()) {
            task->Cancel();
        } else if (isOver(*wait)) {
            (*waiting)[i].task.reset();
            task->Resume();
        }
    }
    std::erase_if(*waiting, [](const Waiting& entry) { return !entry.task || entry.task->IsDone(); });
}

void CancelAllTasks() {
    detail::TaskCore::CancelAll();
    waiting->clear();
}

}  // namespace redoubt
