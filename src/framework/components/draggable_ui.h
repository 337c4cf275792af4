#pragma once

#include "engine/ui/pointer.h"

namespace redoubt {

/// A drag on its node moves the target along.
class DraggableUI : public PointerHandler {
public:
    bool OnBeginDrag(const PointerEvent&) override { return true; }
    void OnDrag(const PointerEvent& event) override {
        RectTransform& moved = target ? *target : GetRect();
        const Vec2 step = moved.LocalToScreen().Inverse().Vector(event.delta);
        moved.SetAnchoredPosition(moved.AnchoredPosition() + Vec2{limitX ? 0 : step.x, limitY ? 0 : step.y});
    }

    /// None: its own rectangle.
    Ref<RectTransform> target;
    /// True locks that axis.
    bool limitX = false;
    bool limitY = false;
};

}  // namespace redoubt
