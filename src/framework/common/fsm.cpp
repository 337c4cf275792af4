#include "framework/common/fsm.h"

namespace redoubt {

// Each hook runs on a copy of the pointer, because a hook that changes state would otherwise free its own object.

void FSM::ChangeState(std::shared_ptr<FSM_State> state) {
    state->fsm = this;
    if (const auto leaving = currentState) leaving->OnExit();
    currentState = state;
    state->OnBegin();
}

void FSM::Update() {
    if (const auto state = currentState) state->OnUpdate();
}

}  // namespace redoubt
