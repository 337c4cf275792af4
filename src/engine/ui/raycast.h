#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace redoubt {

/// A rectangle of an active node on an enabled canvas.
struct ShownRect {
    RectTransform* rect;
    /// What the screen and the masks above leave of it, in screen pixels. It may be empty.
    Rect visible;
    float alpha;
    bool catchesPointer;

    bool Catches(Vec2 point) const {
        return catchesPointer && visible.Contains(point) && rect->ContainsScreenPoint(point);
    }
};

/// Back to front.
std::vector<ShownRect> ShownRects();

/// The nodes that catch the pointer at a screen point, front to back.
std::vector<Node*> RaycastAllUi(Vec2 screenPoint);
/// The foremost of them, or null.
Node* RaycastUi(Vec2 screenPoint);
bool IsPointerOverUi();

}  // namespace redoubt
