#pragma once

#include "engine/ui/ui_component.h"

namespace redoubt {

/// In screen pixels.
struct PointerEvent {
    Vec2 position;
    /// Since the last event; at the first of a drag, since the press.
    Vec2 delta;
    Vec2 pressPosition;
};

/// Reacts to the pointer on its node or below. A press, a drag and a turn of the wheel are each offered to the
/// handlers of the node that was hit, then to those of its ancestors, until one returns true.
class PointerHandler : public UiComponent {
public:
    virtual bool OnPointerDown(const PointerEvent&) { return false; }
    /// The press is over: released, or taken for a drag by another handler.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the node that took the press.
    virtual void OnClick(const PointerEvent&) {}

    virtual bool OnBeginDrag(const PointerEvent&) { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

protected:
    PointerHandler() : UiComponent(true) {}
};

/// Swallows everything that lands on its rectangle, seen or not: neither what is behind nor its ancestors hear of it.
class Cover final : public PointerHandler {
public:
    bool OnPointerDown(const PointerEvent&) override { return true; }
    bool OnBeginDrag(const PointerEvent&) override { return true; }
    bool OnWheel(Vec2) override { return true; }
};

/// For the frame loop: hands this frame's pointer input to the handlers.
void RoutePointer();

}  // namespace redoubt
