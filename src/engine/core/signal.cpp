/*
 * Keeps the handlers of one source in a shared list and calls them in the order they were added.
 * Each subscription holds its slot, while the slot refers back to the list only weakly, so either
 * may go first. Disconnecting just marks a slot; the sweep that drops marked slots waits until no
 * notification is walking the list.
 */
#include "engine/core/signal.h"

#include <algorithm>

#include "engine/core/log.h"

namespace redoubt::detail {

struct Channel::Slots {
    void Sweep();

    std::vector<std::shared_ptr<Slot>> items;
    std::size_t disconnected = 0;
    int notifying = 0;
    unsigned version = 0;
};

struct Channel::Slot final : Connection {
    Slot(Handler handler, std::weak_ptr<Slots> owner) : handler(std::move(handler)), owner(std::move(owner)) {}

    void Disconnect() override {
        // A repeated call stops here, so each slot is counted once.
        if (!std::exchange(connected, false)) return;
        if (const auto list = owner.lock()) {
            ++list->disconnected;
            list->Sweep();
        }
    }

    Handler handler;
    std::weak_ptr<Slots> owner;
    bool connected = true;
};

// With five slots, two disconnected ones stay (4 < 5) and a third brings on the sweep (6 >= 5).
void Channel::Slots::Sweep() {
    // Waiting until half are gone keeps unsubscribing cheap for a source with thousands of handlers.
    if (notifying > 0 || disconnected * 2 < items.size()) return;
    disconnected = 0;
    // What a handler has captured may unsubscribe as it is destroyed, so the list is whole again first.
    auto before = std::exchange(items, {});
    for (auto& slot : before) {
        if (slot->connected) items.push_back(std::move(slot));
    }
}

Subscription Channel::Add(Handler handler, const void* current) {
    if (!slots) slots = std::make_shared<Slots>();
    const auto slot = slots->items.emplace_back(std::make_shared<Slot>(std::move(handler), slots));
    if (current) RunGuarded([&] { slot->handler(current); });
    return Subscription(slot);
}

void Channel::Broadcast(const void* value) {
    Notify(value, false);
}

void Channel::Publish(const void* value) {
    Notify(value, true);
}

void Channel::Notify(const void* value, bool yieldsToNewer) {
    // This copy keeps the list alive if a handler destroys the channel.
    const std::shared_ptr<Slots> list = slots;
    if (!list || list->items.empty()) return;

    const unsigned version = ++list->version;
    ++list->notifying;
    // The count is taken once, so handlers added during the pass wait for the next notification.
    for (std::size_t i = 0, count = list->items.size(); i < count; ++i) {
        Slot& slot = *list->items[i];
        if (slot.connected) RunGuarded([&] { slot.handler(value); });
        if (yieldsToNewer && list->version != version) break;
    }
    --list->notifying;
    list->Sweep();
}

void Channel::Clear() {
    if (!slots) return;
    // Walks a copy, since a disconnect may sweep the list.
    for (const auto& slot : std::vector(slots->items)) slot->Disconnect();
}

bool Channel::IsEmpty() const {
    return !slots || slots->items.size() == slots->disconnected;
}

}  // namespace redoubt::detail
