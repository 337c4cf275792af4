#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/observable.h"

namespace redoubt {

/// A recipe for subscribing: values derived from observables, signals or time.
/// It refers to its sources, so subscribe while they live; the subscription itself may outlive them.
///
///     Subscribe(From(goldRx).Skip(1).Select([](auto gold) { return gold > 0; }), [this](bool any) { ... });
template <class T>
class Stream {
public:
    using Value = T;
    using Sink = std::function<void(const T&)>;

    explicit Stream(std::function<Subscription(Sink)> connect) : connect(std::move(connect)) {}

    template <class Handler>
    Subscription Subscribe(Handler handler) const {
        return connect([handler = std::move(handler)](const T& value) mutable { detail::CallWith(handler, value); });
    }

    template <class Fn>
    auto Select(Fn project) const {
        using Result = std::decay_t<decltype(detail::CallWith(project, std::declval<const T&>()))>;
        return Stream<Result>([source = *this, project](typename Stream<Result>::Sink sink) {
            return source.Subscribe([=](const T& value) mutable { sink(detail::CallWith(project, value)); });
        });
    }

    /// Each subscriber gets its own copy of `accept`, so it may keep state.
    template <class Fn>
    Stream Where(Fn accept) const {
        return Stream([source = *this, accept](Sink sink) {
            return source.Subscribe([=](const T& value) mutable {
                if (detail::CallWith(accept, value)) sink(value);
            });
        });
    }

    Stream Skip(int count) const {
        return Where([count]() mutable { return count <= 0 || count-- <= 0; });
    }

    Stream Take(int count) const {
        return Where([count]() mutable { return count > 0 && count-- > 0; });
    }

    Stream DistinctUntilChanged() const {
        return Where(
            [last = std::optional<T>()](const T& value) mutable { return std::exchange(last, value) != value; });
    }

private:
    std::function<Subscription(Sink)> connect;
};

/// The stream of an `Observable` or a `Signal`.
template <class Source>
Stream<typename Source::Value> From(const Source& source) {
    return Stream<typename Source::Value>([&source](auto sink) { return source.Subscribe(std::move(sink)); });
}

template <class T>
Stream<T> From(const Stream<T>& stream) {
    return stream;
}

/// `combine(a, b)` of the latest values, once both sources have given one.
template <class SourceA, class SourceB, class Fn>
auto CombineLatest(const SourceA& first, const SourceB& second, Fn combine) {
    using A = typename SourceA::Value;
    using B = typename SourceB::Value;
    using Combined = Stream<std::decay_t<std::invoke_result_t<Fn, const A&, const B&>>>;
    struct Latest {
        void Offer() const {
            if (a && b) sink(combine(*a, *b));
        }

        Fn combine;
        typename Combined::Sink sink;
        std::optional<A> a{};
        std::optional<B> b{};
    };
    return Combined([as = From(first), bs = From(second), combine](typename Combined::Sink sink) {
        const auto latest = std::make_shared<Latest>(Latest{combine, std::move(sink)});
        Subscription toFirst = as.Subscribe([latest](const A& a) {
            latest->a = a;
            latest->Offer();
        });
        return Subscription::Join(std::move(toFirst), bs.Subscribe([latest](const B& b) {
            latest->b = b;
            latest->Offer();
        }));
    });
}

/// Fires whenever any of the sources does, for a handler that reads the values itself.
template <class First, class... Rest>
Stream<Unit> AnyOf(const First& first, const Rest&... rest) {
    const Stream<Unit> head = From(first).Select([] { return Unit{}; });
    if constexpr (sizeof...(rest) == 0) {
        return head;
    } else {
        return Stream<Unit>([head, tail = AnyOf(rest...)](Stream<Unit>::Sink sink) {
            const auto forward = [shared = std::make_shared<Stream<Unit>::Sink>(std::move(sink))] { (*shared)({}); };
            Subscription toHead = head.Subscribe(forward);
            return Subscription::Join(std::move(toHead), tail.Subscribe(forward));
        });
    }
}

/// Fires once a frame, after the components' updates.
Stream<Unit> EveryFrame();
/// Fires every `seconds` of engine time, first that long after subscribing. A stall skips the ticks that it covers.
Stream<Unit> Interval(double seconds);

/// For the frame loop.
void TickStreams();

}  // namespace redoubt
