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
public:
    static inline Ref<T> instance;

protected:
    void Awake() override {
        if (instance) throw std::logic_error("there are more than 1 instance of type " + TypeName<T>());
        instance = static_cast<T*>(this);
    }

    void OnDestroy() override { instance = nullptr; }
};

}  // namespace redoubt
