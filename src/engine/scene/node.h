#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace redoubt {

/// A place in the scene tree: a name, a transform, components and children, all of which it owns.
class Node final : public Object {
public:
    explicit Node(std::string name) : name(std::move(name)) {}
    ~Node() override;

    std::string name;
    /// What kind of thing this is, for triggers and ray casts to test.
    std::string tag;
    /// 0 to 31. Cameras and ray casts choose nodes by a mask of layers. New children inherit it.
    int layer = 0;

    Node& AddChild(std::string childName = {});
    Node* Parent() const { return parent; }
    /// Becomes the last child of `newParent`, staying where it is in the world unless told otherwise.
    void SetParent(Node& newParent, bool keepWorldTransform = true);
    /// Doomed children have already left this list. Copy it before destroying or moving children in a loop.
    const std::vector<Node*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The first descendant of that name, depth first, active or not.
    Node* Find(std::string_view descendantName) const;
    bool IsWithin(const Node& ancestor) const;
    /// The names from the scene down, for messages.
    std::string Path() const;

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool isActive);

    /// Dooms this node and all below it. They work on, and handles to them hold, until the frame's end.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const;

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// As `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// These look at the node itself first, and at inactive nodes too.
    template <class T>
    T* GetInParents() const {
        if (T* found = Get<T>()) return found;
        return parent ? parent->GetInParents<T>() : nullptr;
    }
    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const Node* child : children) {
            if (T* found = child->GetInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    Vec2 LocalPosition() const { return localPosition; }
    /// Degrees anticlockwise.
    float LocalRotation() const { return localRotation; }
    Vec2 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    Vec2 Position() const { return WorldTransform().origin; }
    /// In the world, in [0, 360).
    float Rotation() const;
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    const Affine& WorldTransform() const {
        if (transformStale) RefreshTransform();
        return worldTransform;
    }

private:
    friend class Lifecycle;

    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const Node* child : children) child->Collect(found);
    }

    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Release(Node& child);
    void Notify(void (Component::*event)());
    void RefreshActivity();
    void PropagateActivity();
    void RefreshComponents();
    void InvalidateTransform();
    void RefreshTransform() const;

    Node* parent = nullptr;
    std::vector<Node*> children;
    /// `children` and the doomed ones, in no order.
    std::vector<std::unique_ptr<Node>> owned;
    std::vector<std::unique_ptr<Component>> components;

    Vec2 localPosition;
    Vec2 localScale{1, 1};
    float localRotation = 0;
    mutable Affine worldTransform;
    mutable bool transformStale = true;

    bool active = true;
    bool activeInHierarchy = true;
    bool doomed = false;
};

}  // namespace redoubt
