/*
 * Keeps the scene tree: ownership, sibling order, activity and transforms. Each node has two
 * lists: `owned` holds every child until it is freed, in no particular order, while `children`
 * holds those not doomed, in sibling order. Changes to the tree are completed before components
 * hear of them, because hooks may change it again. World transforms are marked stale downwards and
 * recomputed on demand.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/lifecycle.h"

namespace redoubt {

Node::~Node() = default;

Node& Node::AddChild(std::string childName) {
    auto made = std::make_unique<Node>(std::move(childName));
    Node& child = *made;
    child.layer = layer;
    // Taken over before the child has components, so no activity refresh is needed.
    child.activeInHierarchy = activeInHierarchy;
    Adopt(std::move(made));
    Notify(&Component::OnChildrenChanged);
    return child;
}

// A doomed child stays out of `children` even when it is moved, so it does not reappear among its
// siblings.
void Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    if (!child->doomed) children.push_back(child.get());
    owned.push_back(std::move(child));
}

// Swaps the child with the last entry to avoid shifting `owned`, whose order carries no meaning.
// Dropping the result frees the child with its subtree.
std::unique_ptr<Node> Node::Release(Node& child) {
    std::erase(children, &child);
    std::swap(*std::ranges::find(owned, &child, &std::unique_ptr<Node>::get), owned.back());
    std::unique_ptr<Node> released = std::move(owned.back());
    owned.pop_back();
    return released;
}

void Node::SetParent(Node& newParent, bool keepWorldTransform) {
    // The root has no parent to leave, and moving a node into its own subtree would cut a loop off
    // from the tree.
    if (!parent || newParent.IsWithin(*this)) Fail("cannot move {} into {}", Path(), newParent.Path());
    Node& oldParent = *parent;
    // Must happen while the old parent is still attached, since the world transform depends on it.
    // The scale is read along the turned axes: a node of world scale 1 under an unturned parent of
    // scale 2 gets 0.5. Any shear is lost, as position, rotation and scale cannot express it.
    if (keepWorldTransform && &oldParent != &newParent) {
        const Affine local = newParent.WorldTransform().Inverse() * WorldTransform();
        const float turn = Rotation() - newParent.Rotation();
        localPosition = local.origin;
        localRotation = turn;
        localScale = {Dot(local.xAxis, Direction(turn)), Cross(Direction(turn), local.yAxis)};
    }
    newParent.Adopt(oldParent.Release(*this));
    InvalidateTransform();

    for (std::size_t i = 0; i < components.size(); ++i) {
        RunGuarded([&] { components[i]->OnParentChanged(keepWorldTransform); });
    }
    oldParent.Notify(&Component::OnChildrenChanged);
    newParent.Notify(&Component::OnChildrenChanged);
    // Comes last, so enable and disable hooks run after the components have learned of the move.
    RefreshActivity();
}

// A doomed node is no longer listed, so its index equals the number of siblings left.
int Node::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent || doomed) return;
    std::vector<Node*>& siblings = parent->children;
    std::erase(siblings, this);
    // The node has been taken out already, so the count is that of the others: of three siblings,
    // index 10 becomes 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
    parent->Notify(&Component::OnChildrenChanged);
}

void Node::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount());
}

// Searches each child's whole subtree before the next child, so a deep match can win over a later
// direct child.
Node* Node::Find(std::string_view descendantName) const {
    for (Node* child : children) {
        if (child->name == descendantName) return child;
        if (Node* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

// Leaves out the root's name, except for the root itself: B in A under the root gives "A/B".
std::string Node::Path() const {
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

void Node::SetActive(bool isActive) {
    if (std::exchange(active, isActive) == isActive) return;
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    RefreshActivity();
}

void Node::RefreshActivity() {
    if (activeInHierarchy == (active && (!parent || parent->activeInHierarchy))) return;
    // The whole subtree knows its new state before the first hook can look at it.
    PropagateActivity();
    RefreshComponents();
}

void Node::PropagateActivity() {
    activeInHierarchy = active && (!parent || parent->activeInHierarchy);
    // Goes through `owned` so that doomed children follow too. Below a child that is itself
    // inactive nothing changes, whatever happens above.
    for (const auto& child : owned) {
        if (child->active) child->PropagateActivity();
    }
}

void Node::RefreshComponents() {
    // A hook may add components and add, move or doom children; nothing is freed before the frame's end.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->RefreshRunning();
    for (Node* child : std::vector(children)) {
        if (child->active) child->RefreshComponents();
    }
}

void Node::Destroy() {
    // The root cannot be destroyed this way, and a second call does nothing. The node leaves
    // `children` now, but stays owned until `Lifecycle::DestroyDoomed`.
    if (!parent || std::exchange(doomed, true)) return;
    std::erase(parent->children, this);
    Lifecycle::Doom(*this);
    parent->Notify(&Component::OnChildrenChanged);
}

void Node::DestroyChildren() {
    for (Node* child : std::vector(children)) child->Destroy();
}

bool Node::IsDoomed() const {
    return doomed || (parent && parent->IsDoomed());
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    // Set before waking, because `Awake` may run at once and ask for the node.
    attached.node = this;
    Lifecycle::Wake(attached);
    return attached;
}

void Node::ThrowMissing(const std::type_info& type) const {
    Fail("{} has no {}", Path(), TypeName(type));
}

void Node::Notify(void (Component::*event)()) {
    // By index, since a hook may add components and reallocate the list.
    for (std::size_t i = 0; i < components.size(); ++i) RunGuarded([&] { (*components[i].*event)(); });
}

void Node::SetLocalPosition(Vec2 position) {
    if (std::exchange(localPosition, position) != position) InvalidateTransform();
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(localRotation, degrees) != degrees) InvalidateTransform();
}

void Node::SetLocalScale(Vec2 scale) {
    if (std::exchange(localScale, scale) != scale) InvalidateTransform();
}

float Node::Rotation() const {
    return WrapAngle(localRotation + (parent ? parent->Rotation() : 0));
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->WorldTransform().Inverse().Point(position) : position);
}

void Node::SetRotation(float degrees) {
    SetLocalRotation(degrees - (parent ? parent->Rotation() : 0));
}

void Node::InvalidateTransform() {
    // Below a stale node everything is stale already.
    if (std::exchange(transformStale, true)) return;
    // Includes doomed children, which are still there until the frame's end.
    for (const auto& child : owned) child->InvalidateTransform();
}

void Node::RefreshTransform() const {
    const Affine local = Affine::From(localPosition, localRotation, localScale);
    // Asking the parent brings it up to date first, so a fresh node has no stale ancestor; the
    // early return in `InvalidateTransform` depends on this.
    worldTransform = parent ? parent->WorldTransform() * local : local;
    transformStale = false;
}

}  // namespace redoubt
