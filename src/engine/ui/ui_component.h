#pragma once

#include "engine/ui/rect_transform.h"

namespace redoubt {

class DrawList;
struct Paint;

/// A component of the interface. It gives its node a `RectTransform`, and may draw, ask for room and catch the pointer.
class UiComponent : public Component {
public:
    RectTransform& GetRect() const;

    /// In the node's coordinates: before its children, and after them if it has any.
    /// `inherited` comes from the canvas groups above.
    virtual void Draw(DrawList&, const Paint& /*inherited*/) {}
    virtual void DrawOverChildren(DrawList&, const Paint& /*inherited*/) {}

    /// Whether this is what its node's size follows. Of several, a `Layout` counts, and otherwise the last.
    virtual bool HasContentSize() const { return false; }
    virtual Extent ContentWidth() { return {}; }
    virtual Extent ContentHeight(float /*width*/) { return {}; }

    /// The pointer stops at this rectangle and reaches nothing behind it.
    bool raycastTarget = false;

protected:
    explicit UiComponent(bool raycastTarget = false) : raycastTarget(raycastTarget) {}

    /// Overrides call these.
    void Awake() override { GetRect(); }
    void OnEnable() override;

private:
    mutable Ref<RectTransform> rect;
};

}  // namespace redoubt
