#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/subscription.h"

namespace redoubt {

namespace detail {

class TaskCore;

/// Outlives its object for as long as any handle asks whether that object is still there.
struct Liveness {
    int handles = 0;
    bool alive = true;
};

[[noreturn]] void ThrowNullReference(const char* accessor);

}  // namespace detail

/// The base of everything that others hold weakly, through a `Ref`.
/// Its subscriptions end with it, and so does each coroutine that is one of its members.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Calls `handler` with each value of an observable, a signal or a stream for as long as this object lives.
    template <class Source, class Handler>
    void Subscribe(Source&& source, Handler handler) {
        subscriptions.Subscribe(source, std::move(handler));
    }

protected:
    /// Ends the tasks and subscriptions and nulls the handles, while the derived class's fields still exist.
    void Expire();

private:
    template <class T>
    friend class Ref;
    friend class detail::TaskCore;

    detail::Liveness* SharedLiveness() const;
    void Adopt(std::weak_ptr<detail::TaskCore> task) const;

    mutable detail::Liveness* liveness = nullptr;
    mutable std::vector<std::weak_ptr<detail::TaskCore>> tasks;
    Subscriptions subscriptions;
};

/// A checked weak handle. It reads as null once its target is gone, and using a null one throws.
/// `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), liveness(object ? object->Object::SharedLiveness() : nullptr) { Retain(); }
    Ref(T& object) : Ref(&object) {}
    Ref(const Ref& other) : target(other.target), liveness(other.liveness) { Retain(); }
    Ref(Ref&& other) noexcept : target(other.target), liveness(std::exchange(other.liveness, nullptr)) {}
    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(liveness, other.liveness);
        return *this;
    }

    ~Ref() {
        if (liveness && --liveness->handles == 0) delete liveness;
    }

    T* Get() const { return liveness && liveness->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) [[unlikely]]
            detail::ThrowNullReference(__PRETTY_FUNCTION__);
        return target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    void Retain() {
        if (liveness) ++liveness->handles;
    }

    T* target = nullptr;
    detail::Liveness* liveness = nullptr;
};

}  // namespace redoubt
