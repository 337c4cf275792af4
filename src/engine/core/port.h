#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/type_name.h"

namespace redoubt {

/// How a lower floor reaches a higher one: it declares the abstract class `T` and calls `Port<T>::Get()`;
/// the application connects an implementation as it starts.
template <class T>
class Port {
public:
    static T& Get() {
        if (!IsConnected()) throw std::logic_error("the port " + TypeName<T>() + " is not connected");
        return **connected;
    }

    static bool IsConnected() { return *connected != nullptr; }

    template <class Implementation, class... Args>
    static Implementation& Connect(Args&&... args) {
        *connected = std::make_unique<Implementation>(std::forward<Args>(args)...);
        return static_cast<Implementation&>(**connected);
    }

private:
    inline static Global<std::unique_ptr<T>> connected;
};

}  // namespace redoubt
