/*
 * Takes a snapshot of the interface and answers what is shown, what it is called and where a tap
 * would reach it. The constructor lays out the canvases and stores the shown rectangles in drawing
 * order; every query reads that list, and the order decides what lies in front. AimAt tries points
 * on a node and asks ObstacleAt about each. The list points into the live scene, so a Sight should
 * be made anew once frames have passed.
 */
#include "support/sight.h"

#include <fmt/format.h>

#include <charconv>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "support/text_fit.h"

namespace redoubt {
namespace {

/// Fractions of a rectangle, in the order in which they are tried.
constexpr Vec2 AimPoints[] = {{0.5f, 0.5f},   {0.25f, 0.5f},  {0.75f, 0.5f},  {0.5f, 0.25f}, {0.5f, 0.75f},
                              {0.02f, 0.02f}, {0.98f, 0.02f}, {0.02f, 0.98f}, {0.98f, 0.98f}};

/// One step of a path: "btnBuy" or "btnBuy#2".
struct PathStep {
    // A view into the text that was parsed, which must outlive the step.
    std::string_view name;
    std::optional<std::size_t> ordinal;
};

PathStep ParseStep(std::string_view step) {
    const std::size_t mark = step.rfind('#');
    // Without a mark the ordinal stays empty, which means all nodes of that name.
    if (mark == step.npos) return {step};
    std::size_t ordinal = 0;
    std::from_chars(step.data() + mark + 1, step.data() + step.size(), ordinal);
    // Zero also stands for a failed parse, so "btnBuy#", "btnBuy#x" and "btnBuy#0" all end here.
    if (ordinal == 0) Fail("\"{}\" needs a number from 1 up after the #", step);
    return {step.substr(0, mark), ordinal};
}

/// Adds the node and its ancestors, from the top, so that a path can name a node that has no rectangle.
void AddWithAncestors(Node& node, std::vector<Node*>& nodes, std::unordered_set<const Node*>& added) {
    // A node that is already in was added together with its ancestors, so the climb can stop.
    if (!added.insert(&node).second) return;
    if (node.Parent()) AddWithAncestors(*node.Parent(), nodes, added);
    nodes.push_back(&node);
}

/// The control that a press on the node goes to, if any.
const Control* ControlOf(const Node* node) {
    for (; node; node = node->Parent()) {
        // Looked up before the cover, so a control on the covering node itself still gets the
        // press. Disabled controls are found too, which lets ObstacleAt report them as such.
        if (const Control* control = node->Get<Control>()) return control;
        if (EnabledOn<Cover>(*node)) break;
    }
    return nullptr;
}

int DepthOnCanvas(const Node& node) {
    // The nearest canvas counts as 0, a panel on it as 1 and a button on that as 2. The node needs
    // a canvas on itself or above it, or the climb runs out of parents.
    return node.Get<Canvas>() ? 0 : 1 + DepthOnCanvas(*node.Parent());
}

std::string Remarks(const ShownRect& shown) {
    const Node& node = shown.rect->GetNode();
    std::string remarks;
    if (const Control* control = EnabledOn<Control>(node))
        remarks += control->IsInteractable() ? " [tap]" : " [disabled]";
    if (node.Get<ScrollRect>()) remarks += " [scroll]";
    if (const Image* image = EnabledOn<Image>(node); image && !image->GetSprite().Key().empty()) {
        remarks += fmt::format(" <{}>", image->GetSprite().Key());
    }
    if (const Text* label = EnabledOn<Text>(node)) {
        // Line breaks are escaped so that each node keeps to one line of the tree.
        remarks += fmt::format(" \"{}\"", ReplaceAll(label->Shaped().PlainText(), "\n", "\\n"));
        if (!WhyCut(*label).empty()) remarks += " [cut]";
    }
    // A node that has no size of its own is not called out of view.
    if (shown.visible.IsEmpty() && !shown.rect->LocalRect().IsEmpty()) remarks += " [out of view]";
    return remarks;
}

}  // namespace

Sight::Sight() {
    // Comes first, so that the rectangles are those of the current layout.
    Canvas::LayOutAll();
    rects = ShownRects();
}

bool Sight::IsSeen(const ShownRect& shown) {
    const Affine& transform = shown.rect->GetNode().WorldTransform();
    // The cross product is the area that the two axes span. It is zero when either is scaled to
    // nothing, as with (2,0) and (0,0); a mirrored node gives a negative value and still counts.
    return shown.alpha > 0 && Cross(transform.xAxis, transform.yAxis) != 0;
}

const ShownRect* Sight::Entry(const Node& node) const {
    const auto found = std::ranges::find(rects, node.Get<RectTransform>(), &ShownRect::rect);
    // Points into the list itself and not at a copy, because ObstacleAt compares addresses within
    // it.
    return found != rects.end() && IsSeen(*found) ? &*found : nullptr;
}

std::vector<Node*> Sight::Named(std::string_view name) const {
    std::vector<Node*> all;
    std::unordered_set<const Node*> added;
    for (const ShownRect& shown : rects) {
        if (IsSeen(shown)) AddWithAncestors(shown.rect->GetNode(), all, added);
    }

    // Unset before the first step, when a node may be anywhere. From then on a node must lie below
    // a match of the step before, at whatever depth.
    std::optional<std::vector<Node*>> matches;
    for (const std::string& text : SplitText(name, '/')) {
        const PathStep step = ParseStep(text);
        std::vector<Node*> found;
        for (Node* node : all) {
            const auto holdsIt = [node](const Node* outer) { return node != outer && node->IsWithin(*outer); };
            if (node->name == step.name && (!matches || std::ranges::any_of(*matches, holdsIt))) found.push_back(node);
        }
        // The number counts what this step found, after the outer steps have narrowed it.
        // "PopupShop/btnBuy#2" is the second btnBuy within any PopupShop, and nothing is returned
        // if there is just one.
        if (step.ordinal && *step.ordinal > found.size()) return {};
        matches = step.ordinal ? std::vector{found[*step.ordinal - 1]} : found;
    }
    return *matches;
}

std::vector<Text*> Sight::Labels(const Node* within) const {
    std::vector<Text*> labels;
    for (const ShownRect& shown : rects) {
        const Node& node = shown.rect->GetNode();
        Text* label = EnabledOn<Text>(node);
        if (label && IsSeen(shown) && (!within || node.IsWithin(*within))) labels.push_back(label);
    }
    return labels;
}

std::vector<Node*> Sight::Showing(std::string_view text) const {
    std::vector<Node*> exact, holding;
    for (const Text* label : Labels()) {
        const std::string& shown = label->Shaped().PlainText();
        // "Play" returns a label reading "Play" and leaves out "Play again", which would be
        // returned only if no label matched exactly.
        if (shown.find(text) != shown.npos) (shown == text ? exact : holding).push_back(&label->GetNode());
    }
    return exact.empty() ? holding : exact;
}

std::vector<Vec2> Sight::TapPoints() const {
    std::vector<Vec2> points;
    for (const ShownRect& shown : rects) {
        if (!EnabledOn<Control>(shown.rect->GetNode())) continue;
        if (const Aim aim = AimAt(shown.rect->GetNode()); aim.point) points.push_back(*aim.point);
    }
    return points;
}

Aim Sight::AimAt(const Node& target) const {
    const ShownRect* shown = Entry(target);
    if (!shown) return {.obstacle = "it is not shown"};
    if (shown->visible.IsEmpty()) return {.obstacle = "it is out of view or has no size"};

    std::string firstObstacle;
    for (Vec2 fraction : AimPoints) {
        // Fractions apply to the visible part: if it spans 100 to 300 across, 0.25 gives 150.
        const Vec2 point = shown->visible.min + shown->visible.Size() * fraction;
        const std::string obstacle = ObstacleAt(*shown, point);
        if (obstacle.empty()) return {point};
        // The centre is tried first, so its obstacle is the one reported when every point fails.
        if (firstObstacle.empty()) firstObstacle = obstacle;
    }
    return {.obstacle = firstObstacle};
}

std::string Sight::ObstacleAt(const ShownRect& target, Vec2 point) const {
    const Node& node = target.rect->GetNode();
    // Searched from the end, since what is drawn last lies in front and takes the press.
    const auto front = std::find_if(rects.rbegin(), rects.rend(), [&](const ShownRect& r) { return r.Catches(point); });
    const Node* hit = front == rects.rend() ? nullptr : &front->rect->GetNode();
    // Addresses within one vector follow the drawing order, so a higher one was drawn later. This
    // holds only if the target is an element of the list.
    const bool isInFront = hit && &*front > &target;
    const Control* reached = ControlOf(hit);
    const Control* own = ControlOf(&node);

    // A node that is no control may hold one; a control is reached only if nothing within it takes the press.
    const bool goesAstray =
        node.Get<Control>() ? reached != own : !(hit && hit->IsWithin(node)) && (own ? reached != own : isInFront);
    if (goesAstray) return isInFront ? "it is covered by " + hit->Path() : "the pointer passes through it";
    if (reached && !(reached->IsEnabled() && reached->IsInteractable())) return "it is disabled";
    return {};
}

std::string Sight::Describe(const Node* within) const {
    std::string tree;
    for (const ShownRect& shown : rects) {
        const Node& node = shown.rect->GetNode();
        if (!IsSeen(shown) || (within && !node.IsWithin(*within))) continue;
        const Rect rect = shown.rect->ScreenRect();
        // Indented by one space per level. The top edge is counted from the top of the screen, as
        // script points are: with a height of 1080 and an upper edge at 1000 it prints 80.
        tree += fmt::format("{:{}}{} ({},{} {}x{}){}\n", "", DepthOnCanvas(node), node.name.empty() ? "-" : node.name,
                            std::lround(rect.min.x), Screen::Height() - std::lround(rect.max.y),
                            std::lround(rect.Width()), std::lround(rect.Height()), Remarks(shown));
    }
    return tree;
}

}  // namespace redoubt
