/*
 * Ends an object's life for its handles, subscriptions and tasks, through a `Liveness` block
 * created on first use.
 */
#include "engine/core/object.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/task.h"

namespace redoubt {

void detail::ThrowNullReference(const char* accessor) {
    const std::string_view signature = accessor;
    Fail("null reference {}", signature.substr(signature.rfind('[')));
}

Object::~Object() {
    Expire();
    // The object counts as one handle itself; whoever leaves last frees the block.
    if (--liveness->handles == 0) delete liveness;
}

void Object::Expire() {
    SharedLiveness()->alive = false;
    subscriptions.Clear();
    // The list is emptied first, so cancelling cannot disturb the loop by changing `tasks`.
    for (const auto& owned : std::exchange(tasks, {})) {
        if (const auto task = owned.lock()) task->Cancel();
    }
}

detail::Liveness* Object::SharedLiveness() const {
    if (!liveness) liveness = new detail::Liveness{.handles = 1};
    return liveness;
}

void Object::Adopt(std::weak_ptr<detail::TaskCore> task) const {
    // Expired entries are dropped only when the vector is full, just before it would grow.
    if (tasks.size() == tasks.capacity()) std::erase_if(tasks, [](const auto& owned) { return owned.expired(); });
    tasks.push_back(std::move(task));
}

}  // namespace redoubt
