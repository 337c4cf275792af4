#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/core/task.h"

namespace redoubt {

/// Runs a job one at a time. A run asked for while one goes on makes one more run after it, which every ask until it
/// starts shares; so each ask is answered by a run that began after it, and the job never overlaps itself. A run that
/// is cancelled cancels its asks.
///
/// It must outlive its runs: keep it in a `Global`, whose reset comes after every task has been ended.
template <class T>
class SerialJob {
public:
    explicit SerialJob(std::function<Task<T>()> job) : job(std::move(job)) {}
    SerialJob(const SerialJob&) = delete;
    SerialJob& operator=(const SerialJob&) = delete;

    /// Ends with the run that answers this ask, and fails as it does.
    Task<T> Run() {
        if (!next) next.emplace();
        const TaskCompletionSource<T> answer = *next;
        if (!isRunning) RunWhileAsked().Forget();
        return answer.GetTask();
    }

    /// Whether a run goes on or waits to.
    bool IsBusy() const { return isRunning; }

private:
    Task<> RunWhileAsked() {
        isRunning = true;
        while (next) {
            const TaskCompletionSource<T> answer = *std::exchange(next, std::nullopt);
            try {
                // A run that ends with its owner (a reload) ends its asks the same way, and the next one goes all the
                // same: else the job would stay busy for good.
                const Task<T> run = job();
                if (!co_await run.SuppressCancellation()) {
                    answer.Cancel();
                } else if constexpr (std::is_void_v<T>) {
                    answer.SetResult();
                } else {
                    answer.SetResult(run.Result());
                }
            } catch (...) {
                answer.SetException(std::current_exception());
            }
        }
        isRunning = false;
    }

    std::function<Task<T>()> job;
    std::optional<TaskCompletionSource<T>> next;
    bool isRunning = false;
};

}  // namespace redoubt
