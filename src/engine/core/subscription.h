#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace redoubt {

namespace detail {

/// What a subscription holds on to.
struct Connection {
    virtual ~Connection() = default;
    virtual void Disconnect() = 0;
};

}  // namespace detail

/// Keeps a handler subscribed until it is ended, replaced or destroyed. It may outlive its source.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::Connection> connection) : connection(std::move(connection)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { End(); }

    /// One subscription that ends both.
    static Subscription Join(Subscription first, Subscription second);

    void End();
    explicit operator bool() const { return connection != nullptr; }

private:
    std::shared_ptr<detail::Connection> connection;
};

/// Subscriptions that end together: those of an object, a stage or one life of a pooled unit.
class Subscriptions {
public:
    void Add(Subscription subscription);

    template <class Source, class Handler>
    void Subscribe(Source&& source, Handler handler) {
        // The handler runs once during subscribing, and may clear this group; then it goes with the rest.
        const unsigned clearsBefore = clears;
        Subscription subscription = source.Subscribe(std::move(handler));
        if (clears == clearsBefore) Add(std::move(subscription));
    }

    /// Ends them all. The group can be used again.
    void Clear();
    bool IsEmpty() const { return items.empty(); }

private:
    std::vector<Subscription> items;
    unsigned clears = 0;
};

}  // namespace redoubt
