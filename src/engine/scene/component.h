#pragma once

#include <cstdint>

#include "engine/core/object.h"

namespace redoubt {

class Collider;
class Node;

/// A behaviour on a node, made by `Node::Add`. The engine calls its steps; one that is not overridden costs nothing.
/// An exception from a step is logged and the frame goes on.
class Component : public Object {
public:
    /// Not yet available in the constructor.
    Node& GetNode() const { return *node; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Enabled, and on a node that is active along with all its ancestors.
    bool IsActiveAndEnabled() const { return running; }

    /// Shows or hides this component's node.
    void SetActive(bool active);
    /// Removes this component alone, at the frame's end.
    void DestroyComponent();

protected:
    /// The creation step: at once, or as soon as the template or scene that it is part of has been built.
    /// It runs on an inactive node too.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// The first-frame step: once, while active, after the creator has configured the object and before any update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Everything that is destroyed in the same go is still there.
    virtual void OnDestroy() {}

    /// Another collider began or ceased to touch one on this node. (`OnTriggerStay` runs each fixed step between.)
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    /// A child of the node was added, removed, moved among its siblings, shown, hidden or doomed.
    virtual void OnChildrenChanged() {}
    virtual void OnParentChanged(bool /*keptWorldTransform*/) {}

private:
    friend class Node;
    friend class Lifecycle;
    friend class PhysicsWorld;

    enum Step : std::uint8_t { fixedUpdate = 1, update = 2, lateUpdate = 4, triggerStay = 8 };

    // Each of these drops out of its step when first called, which is why an override cannot call it.
    virtual void FixedUpdate() { unusedSteps |= fixedUpdate; }
    virtual void Update() { unusedSteps |= update; }
    virtual void LateUpdate() { unusedSteps |= lateUpdate; }
    virtual void OnTriggerStay(Collider&) { unusedSteps |= triggerStay; }

    /// Calls `OnEnable` or `OnDisable` if that is due.
    void RefreshRunning();

    Node* node = nullptr;
    std::uint8_t unusedSteps = 0;
    std::uint8_t listedSteps = 0;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool dying = false;
};

}  // namespace redoubt
