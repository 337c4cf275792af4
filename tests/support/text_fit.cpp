#include "support/text_fit.h"

#include <fmt/format.h>

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout.h"

namespace redoubt {
namespace {

/// In screen pixels: what rounding alone can do.
constexpr float Tolerance = 1;

/// What the lines cover, in screen pixels.
Rect InkOf(const Text& label) {
    const std::vector<TextLayout::Line>& lines = label.Shaped().Lines();
    const Vec2 origin = label.GetRect().LocalRect().min;
    Rect ink{origin + lines.front().bounds.min, origin + lines.front().bounds.max};
    for (const TextLayout::Line& line : lines) {
        ink = {Min(ink.min, origin + line.bounds.min), Max(ink.max, origin + line.bounds.max)};
    }
    return label.GetRect().LocalToScreen().Bounds(ink);
}

/// Whether `inner` leaves `outer` along the axes that are checked.
bool Leaves(Rect inner, Rect outer, bool alongX = true, bool alongY = true) {
    return (alongX && (inner.min.x < outer.min.x - Tolerance || inner.max.x > outer.max.x + Tolerance)) ||
           (alongY && (inner.min.y < outer.min.y - Tolerance || inner.max.y > outer.max.y + Tolerance));
}

std::string Size(Rect rect) {
    return fmt::format("{:.0f}x{:.0f}", rect.Width(), rect.Height());
}

/// What cuts the label's lines: the first mask above it, or else the screen. A list or a field may cut what it holds
/// along the way that it scrolls, and so may whatever is beyond it.
std::string Cutter(const Text& label, Rect ink) {
    bool alongX = true, alongY = true;
    for (const Node* node = label.GetNode().Parent(); node; node = node->Parent()) {
        const RectMask* mask = EnabledOn<RectMask>(*node);
        if (!mask) continue;
        const Rect clip = mask->GetRect().LocalToScreen().Bounds(mask->LocalClip());
        if (const ScrollRect* list = EnabledOn<ScrollRect>(*node)) {
            alongX &= !list->horizontal;
            alongY &= !list->vertical;
        }
        // A field scrolls what is typed into it along its line.
        if (node->Parent() && EnabledOn<InputField>(*node->Parent())) alongX = false;
        if (Leaves(ink, clip, alongX, alongY)) return "the mask of " + node->Path();
    }
    const Rect screen{{}, static_cast<Vec2>(Screen::Size())};
    return Leaves(ink, screen, alongX, alongY) ? "the screen's edge" : "";
}

/// Where the parent's layout put the box, before the box's own turn or scale, in the parent's coordinates.
Rect Placed(const RectTransform& rect) {
    const Rect local = rect.LocalRect();
    const Vec2 at = rect.GetNode().LocalPosition();
    return {local.min + at, local.max + at};
}

/// The first box from the label up that its parent's layout placed partly outside the parent. A tilted sticker on a
/// card is placed square, so only the room that it was given counts.
const Node* BoxThatSticksOut(const Text& label) {
    for (const Node* node = &label.GetNode(); node->Parent(); node = node->Parent()) {
        const Node& parent = *node->Parent();
        const RectTransform* rect = node->Get<RectTransform>();
        const RectTransform* room = parent.Get<RectTransform>();
        if (!rect || !room || rect->Item().ignore || !EnabledOn<Layout>(parent)) continue;
        const Affine toScreen = room->LocalToScreen();
        if (Leaves(toScreen.Bounds(Placed(*rect)), toScreen.Bounds(room->LocalRect()))) return node;
    }
    return nullptr;
}

}  // namespace

std::string WhyCut(const Text& label) {
    if (label.GetText().empty()) return {};
    const Rect box = label.GetRect().ScreenRect();
    if (label.Overflows())
        return fmt::format("needs {} and has {}",
                           Size(label.GetRect().LocalToScreen().Bounds({{}, label.Shaped().Size()})), Size(box));
    if (label.Shaped().SplitsWord()) return fmt::format("breaks a word, with {}", Size(box));
    if (label.Shaped().Lines().empty()) return {};

    if (const std::string cutter = Cutter(label, InkOf(label)); !cutter.empty()) return "is cut by " + cutter;
    if (const Node* sticking = BoxThatSticksOut(label)) {
        const Node& parent = *sticking->Parent();
        const Affine toScreen = parent.Get<RectTransform>()->LocalToScreen();
        return fmt::format("is in a {} box that sticks out of the {} of {}",
                           Size(toScreen.Bounds(Placed(*sticking->Get<RectTransform>()))),
                           Size(parent.Get<RectTransform>()->ScreenRect()), parent.Path());
    }
    return {};
}

}  // namespace redoubt
