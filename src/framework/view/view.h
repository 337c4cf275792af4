#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/templates.h"
#include "engine/ui/layout/flex_layout.h"

/// `Icon("gold").BIND(imgGold)` points the field at the view's component of the field's type, and names the node after
/// it.
#define BIND(field) Bind(field, #field)

namespace redoubt {

class View;
using Views = std::vector<View>;

/// Views and lists of views, as one list.
template <class... Children>
Views Flatten(const Children&... children);

/// A recipe for one interface node and all below it. It is a `Template`, and cheap to copy: nothing exists until it is
/// built, and each modifier gives a new recipe. Lengths are reference pixels. docs/widgets.md is the guide.
class View {
public:
    /// An empty rectangle.
    View() = default;
    explicit View(Template build);

    /// Builds it on this node, or as a new last child of `parent`.
    void operator()(Node& node) const;
    Node& AddTo(Node& parent) const { return Instantiate(*this, parent); }

    /// Does more to the node once the rest is built.
    View Then(Template step) const;
    /// Adds a component.
    template <class T, class... Args>
    View With(Args... args) const {
        return Then([=](Node& node) { node.Add<T>(args...); });
    }
    /// Adds children. Pinned ones, such as badges, take no room.
    template <class... Children>
    View Add(const Children&... children) const {
        return AddAll(Flatten(children...));
    }

    /// See `BIND`. `T` is `Node` or any of its components; the first field bound gives the name.
    template <class T>
    View Bind(Ref<T>& field, const char* fieldName) const {
        return Then([&field](Node& node) { field = PartOf<T>(node); }).NameOnce(fieldName);
    }
    /// Appends to the list; the nodes are named "stars0", "stars1" ...
    template <class T>
    View Bind(std::vector<Ref<T>>& list, const char* listName) const {
        return Then([&list, listName](Node& node) {
            node.name = listName + std::to_string(list.size());
            list.emplace_back(PartOf<T>(node));
        });
    }
    View Name(std::string nodeName) const;
    View Hidden(bool hidden = true) const;

    View Size(float width, float height) const;
    View Size(float side) const { return Size(side, side); }
    View Width(float width) const;
    View Height(float height) const;
    View MinSize(float width, float height) const;
    View MaxWidth(float width) const;
    /// Takes this share of the room that its row or column has left.
    View Grow(float share = 1) const;
    /// Its own place across its row or column.
    View AlignSelf(Align align) const;
    /// These two leave the parent's layout: for a point of the parent, or to cover it.
    View Pin(Vec2 anchor, Vec2 offset = {}) const;
    View Fill(Insets margins = {}) const;

    /// These five are for rows, columns, stacks and grids, and so for panels and buttons.
    View Padding(Insets padding) const;
    View Padding(float all) const { return Padding(Insets::All(all)); }
    View Padding(float horizontal, float vertical) const { return Padding(Insets::Sides(horizontal, vertical)); }
    View AlignItems(Align align) const;
    /// Where spare room goes along a row or a column.
    View Pack(Justify justify) const;
    /// Keeps the children together in the middle, both ways.
    View Centered() const { return Pack(Justify::Center).AlignItems(Align::Center); }

    /// A sprite behind its children, stretched or nine-sliced. It catches the pointer.
    View Background(std::string spriteKey, Color tint = {}) const;
    /// The colour of its text or picture.
    View Tint(Color color) const;
    /// The pointer passes through it and all below.
    View Untouchable() const;
    View Rotated(float degrees) const;

    /// These three are for labels.
    View TextSize(float size) const;
    View AlignText(Align align) const;
    View Wrapped(bool wrap = true) const;

private:
    template <class T>
    static T& PartOf(Node& node) {
        if constexpr (std::same_as<T, Node>) {
            return node;
        } else {
            return node.Require<T>();
        }
    }

    View AddAll(Views children) const;
    View NameOnce(const char* nodeName) const { return name.empty() ? Name(nodeName) : *this; }

    std::shared_ptr<const Template> build;
    std::string name;
};

namespace detail {
inline void Append(Views& list, const View& view) {
    list.push_back(view);
}
inline void Append(Views& list, const Views& views) {
    list.insert(list.end(), views.begin(), views.end());
}
}  // namespace detail

template <class... Children>
Views Flatten(const Children&... children) {
    Views list;
    (detail::Append(list, children), ...);
    return list;
}

/// A component that brings its own layout, as `View Build()`. Both go on one node.
template <class T, class... Args>
View Make(Args... args) {
    return View([=](Node& node) {
        node.Add<T>(args...).Build()(node);
        if (node.name.empty()) node.name = TypeName<T>();
    });
}

/// Builds such a component as the last child of `parent`: `AddItem<RankRow>(*list).SetData(entry)`.
template <class T, class... Args>
T& AddItem(Node& parent, Args... args) {
    return Make<T>(args...).AddTo(parent).template Require<T>();
}

/// One view for each item.
template <class Items, class Fn>
Views Each(const Items& items, Fn viewOf) {
    Views views;
    for (const auto& item : items) views.push_back(viewOf(item));
    return views;
}

/// `viewOf(0)`, `viewOf(1)` ...
template <class Fn>
Views Repeat(int count, Fn viewOf) {
    Views views;
    for (int index = 0; index < count; ++index) views.push_back(viewOf(index));
    return views;
}

}  // namespace redoubt
