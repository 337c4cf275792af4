#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/ui_component.h"

namespace redoubt {

/// Draws the interface below its node, parents before children, and lets the pointer reach it.
///
/// An overlay canvas covers the screen and is at least `ReferenceSize` large, wider or taller as the screen is.
/// A canvas in the world is placed, scaled and sized by its owner; scale it (or a widget on it) by 1 / `PixelsPerUnit`
/// to lay out in reference pixels. A canvas within another only gives its part a sorting order of its own.
class Canvas final : public Renderer {
public:
    static constexpr Vec2 ReferenceSize{1920, 1080};

    explicit Canvas(int order = 0, RenderSpace renderSpace = RenderSpace::Screen, int layer = 0);

    /// The enabled ones, back to front.
    static std::vector<Canvas*> Sorted();
    /// The outermost canvas around a node, or null.
    static Canvas* RootOf(const Node& node);
    /// Screen pixels to the reference pixel, on every overlay canvas.
    static float ScaleFactor();
    /// For the frame loop: follows the screen's size and lays out what has changed.
    static void LayOutAll();

    RectTransform& GetRect() const { return RectOf(GetNode()); }
    Affine WorldToScreen() const;
    void Draw(DrawList& list) override;

private:
    void Awake() override { FollowScreen(); }
    void OnEnable() override;
    void OnDisable() override;
    void FollowScreen();
};

/// Fades, greys or disables its node and everything below.
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1;
    Color tint;
    float grayscale = 0;
    bool interactable = true;
    /// False lets the pointer through.
    bool blocksRaycasts = true;
};

/// Hides whatever of its node's children lies outside its rectangle, from the eye and from the pointer.
class RectMask final : public UiComponent {
public:
    /// How far outside the rectangle things still show.
    float margin = 0;

    Rect LocalClip() const { return GetRect().LocalRect().Expanded(margin); }
};

/// The node's `T` if it has one that is enabled, or null.
template <class T>
T* EnabledOn(const Node& node) {
    T* component = node.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

}  // namespace redoubt
