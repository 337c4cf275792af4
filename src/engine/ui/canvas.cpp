/*
 * Keeps the list of enabled canvases, fits them to the screen and draws each one's node tree.
 * Enabling adds a canvas to the shared list and disabling removes it; sorting and layout both
 * start from that list. Drawing hands a paint down from parent to child, multiplied by each
 * enabled group on the way, and stops at a nested canvas, which gathers its paint from its
 * ancestors when its own turn comes.
 */
#include "engine/ui/canvas.h"

#include <tuple>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace redoubt {
namespace {

Global<std::vector<Canvas*>> enabledCanvases;

// Alpha multiplies but greyness takes the larger: a half-faded group within another leaves a
// quarter, while two half-grey ones stay half grey.
Paint Within(const CanvasGroup* group, Paint paint) {
    if (!group) return paint;
    paint.tint = paint.tint * group->tint * Color::White().WithAlpha(group->alpha);
    paint.grayscale = std::max(paint.grayscale, group->grayscale);
    return paint;
}

// Leaves out the node's own group, which `DrawTree` applies itself and would otherwise count
// twice.
Paint InheritedBy(const Node& node) {
    const Node* parent = node.Parent();
    return parent ? Within(EnabledOn<CanvasGroup>(*parent), InheritedBy(*parent)) : Paint{};
}

void DrawComponents(const Node& node, DrawList& list, const Paint& paint,
                    void (UiComponent::*draw)(DrawList&, const Paint&)) {
    list.SetTransform(node.WorldTransform());
    for (const auto& component : node.Components()) {
        auto* drawn = dynamic_cast<UiComponent*>(component.get());
        if (drawn && drawn->IsActiveAndEnabled()) (drawn->*draw)(list, paint);
    }
}

void DrawTree(const Node& node, DrawList& list, const Paint& inherited) {
    const Paint paint = Within(EnabledOn<CanvasGroup>(node), inherited);
    if (paint.tint.a <= 0) return;
    DrawComponents(node, list, paint, &UiComponent::Draw);
    if (node.Children().empty()) return;

    const RectMask* mask = EnabledOn<RectMask>(node);
    if (mask) list.PushClip(mask->LocalClip());
    for (const Node* child : node.Children()) {
        // A child with a canvas is left out even while that canvas is disabled, so its part then
        // does not show.
        if (child->IsActive() && !child->Get<Canvas>()) DrawTree(*child, list, paint);
    }
    // The children have set transforms of their own, so this sets the node's again; the clip still
    // holds.
    DrawComponents(node, list, paint, &UiComponent::DrawOverChildren);
    if (mask) list.PopClip();
}

}  // namespace

Canvas::Canvas(int order, RenderSpace renderSpace, int layer) {
    space = renderSpace;
    sortingLayer = layer;
    sortingOrder = order;
}

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> sorted = *enabledCanvases;
    std::ranges::sort(sorted, {}, [](const Canvas* canvas) {
        return std::tuple(canvas->space, canvas->sortingLayer, canvas->sortingOrder, canvas->EnableOrder());
    });
    return sorted;
}

Canvas* Canvas::RootOf(const Node& node) {
    Canvas* outer = node.Parent() ? RootOf(*node.Parent()) : nullptr;
    return outer ? outer : node.Get<Canvas>();
}

float Canvas::ScaleFactor() {
    // The smaller ratio keeps the whole reference in view: 2560 by 1080 gives 1.33 and 1, so 1,
    // and the canvas becomes 2560 by 1080 reference pixels.
    const Vec2 ratio = static_cast<Vec2>(Screen::Size()) / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::LayOutAll() {
    for (Canvas* canvas : *enabledCanvases) canvas->FollowScreen();
    for (Canvas* canvas : *enabledCanvases) RunGuarded([canvas] { canvas->GetRect().ForceLayout(); });
}

Affine Canvas::WorldToScreen() const {
    const Camera* camera = space == RenderSpace::World ? Camera::Main() : nullptr;
    return camera ? camera->WorldToScreenMatrix() : Affine{};
}

void Canvas::Draw(DrawList& list) {
    DrawTree(GetNode(), list, InheritedBy(GetNode()));
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    enabledCanvases->push_back(this);
}

void Canvas::OnDisable() {
    std::erase(*enabledCanvases, this);
    Renderer::OnDisable();
}

void Canvas::FollowScreen() {
    RectTransform& rect = GetRect();
    if (const Canvas* root = RootOf(GetNode()); root != this) {
        space = root->space;
    } else if (space == RenderSpace::Screen) {
        const auto screen = static_cast<Vec2>(Screen::Size());
        rect.SetSize(screen / ScaleFactor());
        GetNode().SetLocalScale(ScaleFactor());
        GetNode().SetPosition(screen / 2);
    }
}

}  // namespace redoubt
