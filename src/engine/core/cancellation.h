#pragma once

#include <memory>

namespace redoubt {

/// Passed to a wait: once its source is cancelled, the waiting task ends silently, as do the tasks that await it.
class CancellationToken {
public:
    /// A token that is never cancelled.
    CancellationToken() = default;

    bool IsCancelled() const { return cancelled && *cancelled; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> cancelled) : cancelled(std::move(cancelled)) {}

    std::shared_ptr<const bool> cancelled;
};

class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken(cancelled); }

    /// Cancels the tokens given out so far. Later ones are live again.
    void Cancel() {
        *cancelled = true;
        cancelled = std::make_shared<bool>(false);
    }

private:
    std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
};

}  // namespace redoubt
