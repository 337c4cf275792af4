/*
 * Ends connections by emptying the handle first and disconnecting afterwards, so a nested call
 * finds nothing left to end.
 */
#include "engine/core/subscription.h"

namespace redoubt {
namespace {

struct Pair final : detail::Connection {
    Pair(Subscription first, Subscription second) : first(std::move(first)), second(std::move(second)) {}

    void Disconnect() override {
        first.End();
        second.End();
    }

    Subscription first;
    Subscription second;
};

}  // namespace

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // The old connection ends as this local is destroyed, when the new one is already in place.
    const Subscription replaced(std::exchange(connection, std::move(other.connection)));
    return *this;
}

Subscription Subscription::Join(Subscription first, Subscription second) {
    return Subscription(std::make_shared<Pair>(std::move(first), std::move(second)));
}

void Subscription::End() {
    if (const auto ending = std::exchange(connection, nullptr)) ending->Disconnect();
}

void Subscriptions::Add(Subscription subscription) {
    items.push_back(std::move(subscription));
}

void Subscriptions::Clear() {
    // Tells a `Subscribe` in progress that the group was cleared meanwhile, so it drops its new
    // subscription.
    ++clears;
    const std::vector<Subscription> ending = std::exchange(items, {});
}

}  // namespace redoubt
