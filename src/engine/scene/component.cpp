/*
 * Works out whether a component should run and calls its enable or disable hook when that changes.
 * The flags and the node's activity are inputs; `running` holds the last outcome.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/node.h"

namespace redoubt {

void Component::SetEnabled(bool enable) {
    enabled = enable;
    RefreshRunning();
}

void Component::SetActive(bool active) {
    node->SetActive(active);
}

void Component::DestroyComponent() {
    Lifecycle::Doom(*this);
}

void Component::RefreshRunning() {
    const bool shouldRun = awake && enabled && !dying && node->IsActiveInHierarchy();
    // Stored before the hook runs, so a hook that switches the component again gets a proper
    // transition of its own.
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (shouldRun) Lifecycle::Enlist(*this);
    RunGuarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

}  // namespace redoubt
