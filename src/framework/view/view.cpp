#include "framework/view/view.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/stack_layout.h"

namespace redoubt {
namespace {

/// Calls `edit` with the style of whichever layout the node has.
template <class Edit>
Template EditLayout(Edit edit) {
    return [edit](Node& node) {
        if (auto* flex = node.Get<FlexLayout>()) return edit(flex->EditStyle());
        if (auto* grid = node.Get<GridLayout>()) return edit(grid->EditStyle());
        edit(node.Require<StackLayout>().EditStyle());
    };
}

TextFormat& FormatOf(Node& node) {
    return node.Require<Text>().EditFormat();
}

}  // namespace

View::View(Template build) : build(std::make_shared<const Template>(std::move(build))) {}

void View::operator()(Node& node) const {
    RectOf(node);
    if (build) (*build)(node);
    if (!name.empty()) node.name = name;
}

View View::Then(Template step) const {
    View longer([earlier = build, step = std::move(step)](Node& node) {
        if (earlier) (*earlier)(node);
        step(node);
    });
    longer.name = name;
    return longer;
}

View View::AddAll(Views children) const {
    return Then([children = std::move(children)](Node& node) {
        for (const View& child : children) child(node.AddChild());
    });
}

View View::Name(std::string nodeName) const {
    View named = *this;
    named.name = std::move(nodeName);
    return named;
}

View View::Hidden(bool hidden) const {
    return Then([=](Node& node) { node.SetActive(!hidden); });
}

View View::Size(float width, float height) const {
    return Then([=](Node& node) { RectOf(node).SetSize({width, height}); });
}

View View::Width(float width) const {
    return Then([=](Node& node) { RectOf(node).SetWidth(width); });
}

View View::Height(float height) const {
    return Then([=](Node& node) { RectOf(node).SetHeight(height); });
}

View View::MinSize(float width, float height) const {
    return Then([=](Node& node) { RectOf(node).EditItem().minSize = {width, height}; });
}

View View::MaxWidth(float width) const {
    return Then([=](Node& node) { RectOf(node).EditItem().maxSize.x = width; });
}

View View::Grow(float share) const {
    return Then([=](Node& node) { RectOf(node).EditItem().grow = share; });
}

View View::AlignSelf(Align align) const {
    return Then([=](Node& node) { RectOf(node).EditItem().align = align; });
}

View View::Pin(Vec2 anchor, Vec2 offset) const {
    return Then([=](Node& node) { RectOf(node).Pin(anchor, offset); });
}

View View::Fill(Insets margins) const {
    return Then([=](Node& node) { RectOf(node).Fill(margins); });
}

View View::Padding(Insets padding) const {
    return Then(EditLayout([=](auto& style) { style.padding = padding; }));
}

View View::AlignItems(Align align) const {
    return Then(EditLayout([=]<class Style>(Style& style) {
        if constexpr (std::same_as<Style, StackStyle>) {
            style.horizontal = style.vertical = align;
        } else {
            style.align = align;
        }
    }));
}

View View::Pack(Justify justify) const {
    return Then(EditLayout([=]<class Style>(Style& style) {
        if constexpr (std::same_as<Style, FlexStyle>) style.justify = justify;
    }));
}

View View::Background(std::string spriteKey, Color tint) const {
    return Then([=](Node& node) {
        Image& image = node.GetOrAdd<Image>();
        image.SetSprite(Sprite(spriteKey));
        image.color = tint;
    });
}

View View::Tint(Color color) const {
    return Then([=](Node& node) { node.Require<Graphic>().color = color; });
}

View View::Untouchable() const {
    return Then([](Node& node) { node.GetOrAdd<CanvasGroup>().blocksRaycasts = false; });
}

View View::Rotated(float degrees) const {
    return Then([=](Node& node) { node.SetLocalRotation(degrees); });
}

View View::TextSize(float size) const {
    return Then([=](Node& node) {
        TextFormat& format = FormatOf(node);
        format.size = size;
        format.minSize = std::min(format.minSize, size);
    });
}

View View::AlignText(Align align) const {
    const TextAlign side = align == Align::Start ? TextAlign::Left
                           : align == Align::End ? TextAlign::Right
                                                 : TextAlign::Center;
    return Then([=](Node& node) { FormatOf(node).align = side; });
}

View View::Wrapped(bool wrap) const {
    return Then([=](Node& node) { FormatOf(node).wrap = wrap; });
}

}  // namespace redoubt
