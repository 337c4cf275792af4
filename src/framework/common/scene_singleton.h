#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/object.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace redoubt {

/// Base of a scene-wide manager: `class Manager : public SceneSingleton<Manager>`, reached as `Manager::instance->`.
/// Nothing creates it on demand; `instance` is null until it wakes and after it is destroyed.
/// An override of either hook calls this one first.
template <class T>
class SceneSingleton : public Component {
    static inline Ref<T> registered;

public:
    /// Only this base sets it.
    static inline const Ref<T>& instance = registered;

protected:
    void Awake() override {
        if (registered) throw std::logic_error("there are more than 1 instance of type " + TypeName<T>());
        registered = static_cast<T*>(this);
    }

    void OnDestroy() override { registered = nullptr; }
};

}  // namespace redoubt
