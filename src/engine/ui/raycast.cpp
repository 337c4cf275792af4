/*
 * Walks the canvases in sorted order and lists each node before its children, with its screen
 * bounds, alpha and readiness to catch the pointer. The raycasts filter that list and reverse it,
 * so the last one listed is hit first. The list is built afresh for each query.
 */
#include "engine/ui/raycast.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace redoubt {
namespace {

/// What a node has from those above it.
struct Surroundings {
    Affine worldToScreen;
    Rect clip;
    float alpha = 1;
    bool blocksRaycasts = true;

    // Effects only accumulate: groups of alpha 0.5 within each other give 0.25, and no group can
    // undo a `blocksRaycasts` of false above it.
    void Join(const Node& node) {
        if (const CanvasGroup* group = EnabledOn<CanvasGroup>(node)) {
            alpha *= group->alpha;
            blocksRaycasts &= group->blocksRaycasts;
        }
    }
};

bool HasRaycastTarget(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        const auto* target = dynamic_cast<const UiComponent*>(component.get());
        return target && target->raycastTarget && target->IsActiveAndEnabled();
    });
}

// `around` is a copy, so what a node adds reaches its descendants but not its siblings. A node
// without a RectTransform ends the walk for its whole branch.
void Collect(const Node& node, Surroundings around, std::vector<ShownRect>& shown) {
    auto* rect = node.Get<RectTransform>();
    if (!rect) return;
    around.Join(node);
    const Affine toScreen = around.worldToScreen * node.WorldTransform();
    shown.push_back({rect, toScreen.Bounds(rect->LocalRect()).Intersection(around.clip), around.alpha,
                     around.blocksRaycasts && HasRaycastTarget(node)});

    // Narrowed only after the node itself is listed, since a mask clips its children and not its
    // own rectangle.
    if (const RectMask* mask = EnabledOn<RectMask>(node)) {
        around.clip = around.clip.Intersection(toScreen.Bounds(mask->LocalClip()));
    }
    for (const Node* child : node.Children()) {
        if (child->IsActive() && !child->Get<Canvas>()) Collect(*child, around, shown);
    }
}

}  // namespace

std::vector<ShownRect> ShownRects() {
    std::vector<ShownRect> shown;
    for (const Canvas* canvas : Canvas::Sorted()) {
        const Node& node = canvas->GetNode();
        if (node.IsDoomed()) continue;
        Surroundings around{canvas->WorldToScreen(), {{}, static_cast<Vec2>(Screen::Size())}};
        // The canvas starts with the whole screen as its clip, so masks above it do not apply, but
        // groups above it still do.
        for (const Node* above = node.Parent(); above; above = above->Parent()) around.Join(*above);
        Collect(node, around, shown);
    }
    return shown;
}

std::vector<Node*> RaycastAllUi(Vec2 screenPoint) {
    std::vector<Node*> hits;
    for (const ShownRect& shown : ShownRects()) {
        if (shown.Catches(screenPoint)) hits.push_back(&shown.rect->GetNode());
    }
    std::ranges::reverse(hits);
    return hits;
}

Node* RaycastUi(Vec2 screenPoint) {
    const std::vector<Node*> hits = RaycastAllUi(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool IsPointerOverUi() {
    return RaycastUi(Input::PointerPosition()) != nullptr;
}

}  // namespace redoubt
