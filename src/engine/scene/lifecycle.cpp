/*
 * Holds the queues that carry components from creation to destruction. A component wakes, waits in
 * `unstarted` until `RunStarts`, and then joins the lists of the steps it uses. Doomed components
 * and nodes stay intact until `DestroyDoomed` tells them, expires them and frees them. Hooks may
 * add, disable or doom objects at nearly any point, so queues are swapped out before being walked,
 * or walked by index.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace redoubt {
namespace {

using Components = std::vector<Ref<Component>>;

struct Queues {
    int buildDepth = 0;
    Components asleep;
    Components unstarted;
    Components fixedUpdates;
    Components updates;
    Components lateUpdates;
    Components doomedComponents;
    std::vector<Ref<Node>> doomedNodes;
};
Global<Queues> queues;

}  // namespace

// Builds may nest: only the outermost wakes anything, once the depth is back at 0.
void Lifecycle::Build(const std::function<void()>& build) {
    const std::size_t asleepBefore = queues->asleep.size();
    ++queues->buildDepth;
    try {
        build();
    } catch (...) {
        --queues->buildDepth;
        // The entries before this point belong to the surrounding builds and must survive the
        // failure.
        queues->asleep.resize(asleepBefore);
        throw;
    }
    if (--queues->buildDepth == 0) WakeAll(std::exchange(queues->asleep, {}));
}

void Lifecycle::Wake(Component& component) {
    if (queues->buildDepth > 0) {
        queues->asleep.emplace_back(component);
    } else {
        WakeAll({component});
    }
}

// Goes through twice so that every `Awake` in the group has run before the first `OnEnable`. Until
// `awake` is set, `RefreshRunning` cannot start the component, so enabling it from its own `Awake`
// does not bring `OnEnable` forward. A throwing `Awake` still counts as done.
void Lifecycle::WakeAll(const Components& components) {
    for (const auto& component : components) {
        RunGuarded([&] { component->Awake(); });
        component->awake = true;
    }
    for (const auto& component : components) component->RefreshRunning();
}

// An unstarted component goes to the start queue alone; `RunStarts` calls this again after `Start`
// to put it into the step lists.
void Lifecycle::Enlist(Component& component) {
    if (!component.started) {
        queues->unstarted.emplace_back(component);
        return;
    }
    const auto join = [&](Components& list, Component::Step step) {
        // Skips steps that are not overridden and lists it is already in. With `unusedSteps` 2 and
        // `listedSteps` 1, only `lateUpdate`, 4, can still join.
        if ((component.unusedSteps | component.listedSteps) & step) return;
        component.listedSteps |= step;
        list.emplace_back(component);
    };
    join(queues->fixedUpdates, Component::fixedUpdate);
    join(queues->updates, Component::update);
    join(queues->lateUpdates, Component::lateUpdate);
}

void Lifecycle::Doom(Node& node) {
    queues->doomedNodes.emplace_back(node);
}

void Lifecycle::Doom(Component& component) {
    queues->doomedComponents.emplace_back(component);
}

void Lifecycle::RunStarts() {
    // A `Start` may create further components; the loop starts those in the same call.
    while (!queues->unstarted.empty()) {
        for (const auto& component : std::exchange(queues->unstarted, {})) {
            // The order matters: a component that is not running is passed over without being
            // marked as started, and is queued again when it next runs. One queued twice starts
            // once.
            if (!component || !component->running || std::exchange(component->started, true)) continue;
            RunGuarded([&] { component->Start(); });
            Enlist(*component);
        }
    }
}

void Lifecycle::RunFixedUpdates() {
    RunStep(queues->fixedUpdates, Component::fixedUpdate, &Component::FixedUpdate);
}

void Lifecycle::RunUpdates() {
    RunStep(queues->updates, Component::update, &Component::Update);
}

void Lifecycle::RunLateUpdates() {
    RunStep(queues->lateUpdates, Component::lateUpdate, &Component::LateUpdate);
}

void Lifecycle::RunStep(Components& list, Component::Step step, void (Component::*run)()) {
    // The count is fixed beforehand, so components that join during the pass wait for the next
    // one. The index stays valid if the list reallocates.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->running) RunGuarded([&] { (component->*run)(); });
    }
    std::erase_if(list, [step](const Ref<Component>& listed) {
        Component* component = listed.Get();
        if (!component) return true;
        if (component->running && !(component->unusedSteps & step)) return false;
        // Clearing the bit lets `Enlist` add the component again when it resumes.
        component->listedSteps &= ~step;
        return true;
    });
}

void Lifecycle::DestroyDoomed() {
    // Hooks may doom more objects; those are taken in another round.
    while (!queues->doomedNodes.empty() || !queues->doomedComponents.empty()) {
        const auto nodes = std::exchange(queues->doomedNodes, {});
        Components retired = std::exchange(queues->doomedComponents, {});

        // All say goodbye, then all expire, and only then is anything freed: no hook meets half an object.
        for (const auto& component : retired) {
            if (component) Retire(*component);
        }
        for (const auto& node : nodes) {
            if (node) Retire(*node, retired);
        }
        std::vector<Component*> expired;
        for (const auto& handle : retired) {
            // A component doomed both alone and with its node is in `retired` twice. Once expired,
            // its second handle yields null, so it is freed only once.
            if (Component* component = handle.Get()) expired.emplace_back(component)->Expire();
        }
        for (Component* component : expired) {
            auto& siblings = component->node->components;
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            // Held until the end of the block, so the destructor runs after the list has been put
            // in order.
            const std::unique_ptr<Component> freed = std::move(*place);
            siblings.erase(place);
        }
        for (const auto& node : nodes) {
            if (node) node->parent->Release(*node);
        }
    }
}

void Lifecycle::Retire(Component& component) {
    if (std::exchange(component.dying, true)) return;
    // With `dying` set this can only stop the component, so `OnDisable` comes before `OnDestroy`.
    component.RefreshRunning();
    if (component.awake) RunGuarded([&] { component.OnDestroy(); });
}

void Lifecycle::Retire(Node& node, Components& retired) {
    for (std::size_t i = 0; i < node.components.size(); ++i) Retire(*retired.emplace_back(*node.components[i]));
    for (Node* child : std::vector(node.children)) {
        // A hook may have moved the child elsewhere, and then it survives.
        if (child->parent == &node) Retire(*child, retired);
    }
}

}  // namespace redoubt
