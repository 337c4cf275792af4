#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace redoubt {

class FSM;

/// One mode of an object's behaviour.
class FSM_State {
public:
    virtual ~FSM_State() = default;

    virtual void OnBegin() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

    /// The machine that last made this state current.
    Ref<FSM> fsm;
};

/// Holds one current state and passes each frame on to it. A state may change state from any of its hooks.
class FSM : public Component {
public:
    /// Changing to the current state exits it and begins it again.
    void ChangeState(std::shared_ptr<FSM_State> state);

    const FSM_State* CurrentState() const { return currentState.get(); }

private:
    void Update() override;

    std::shared_ptr<FSM_State> currentState;
};

}  // namespace redoubt
