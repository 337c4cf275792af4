#include "engine/ui/pointer.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycast.h"

namespace redoubt {
namespace {

/// In reference pixels.
constexpr float DragThreshold = 18;

/// One press of the pointer, from going down to coming up.
struct Gesture {
    Ref<Node> hit;
    Ref<PointerHandler> pressed, dragged;
    Vec2 pressPosition;
    /// Where the handlers last heard of it.
    Vec2 position;
    bool pastThreshold = false;
};
Global<std::optional<Gesture>> current;

/// The first handler, from `hit` upwards, that `takes` returns true for.
template <class Takes>
PointerHandler* Offer(Node* hit, Takes takes) {
    for (Node* node = hit; node; node = node->Parent()) {
        // A handler may add components.
        for (std::size_t i = 0; i < node->Components().size(); ++i) {
            auto* handler = dynamic_cast<PointerHandler*>(node->Components()[i].get());
            if (handler && handler->IsActiveAndEnabled() && takes(*handler)) return handler;
        }
    }
    return nullptr;
}

bool IsListening(const Ref<PointerHandler>& handler) {
    return handler && handler->IsActiveAndEnabled();
}

void Press(Vec2 position) {
    Gesture& gesture =
        current->emplace(Gesture{.hit = RaycastUi(position), .pressPosition = position, .position = position});
    const PointerEvent event{position, {}, position};
    gesture.pressed = Offer(gesture.hit.Get(), [&](PointerHandler& handler) { return handler.OnPointerDown(event); });
}

void BeginDrag(Gesture& gesture, const PointerEvent& event) {
    gesture.pastThreshold = true;
    gesture.dragged = Offer(gesture.hit.Get(), [&](PointerHandler& handler) { return handler.OnBeginDrag(event); });
    // A cover only stops the drag from going further; a finger that slips on a button in front of it still clicks.
    const bool isTaken = gesture.dragged && !dynamic_cast<Cover*>(gesture.dragged.Get());
    if (isTaken && gesture.pressed && gesture.pressed != gesture.dragged) {
        std::exchange(gesture.pressed, nullptr)->OnPointerUp(event);
    }
}

void Move(Gesture& gesture, Vec2 position) {
    if (position == gesture.position) return;
    const PointerEvent event{position, position - gesture.position, gesture.pressPosition};
    if (!gesture.pastThreshold) {
        if (Length(event.delta) < DragThreshold * Canvas::ScaleFactor()) return;
        BeginDrag(gesture, event);
    }
    gesture.position = position;
    if (IsListening(gesture.dragged)) gesture.dragged->OnDrag(event);
}

bool EndsOver(const Gesture& gesture, const Node& pressed, Vec2 position) {
    const Node* hit = RaycastUi(position);
    if (hit && hit->IsWithin(pressed)) return true;
    // A button that has shrunk away from under a still finger has not been left; one that has been covered has.
    return !gesture.pastThreshold && !pressed.IsDoomed() &&
           !pressed.Require<RectTransform>().ContainsScreenPoint(position);
}

void Release(const Gesture& gesture, Vec2 position) {
    const PointerEvent event{position, {}, gesture.pressPosition};
    if (gesture.dragged) gesture.dragged->OnEndDrag(event);
    if (!gesture.pressed) return;

    const bool clicks = EndsOver(gesture, gesture.pressed->GetNode(), position);
    gesture.pressed->OnPointerUp(event);
    if (clicks && IsListening(gesture.pressed)) gesture.pressed->OnClick(event);
}

}  // namespace

void RoutePointer() {
    const Vec2 position = Input::PointerPosition();
    if (Input::Down(MouseButton::Left)) RunGuarded([&] { Press(position); });
    if (*current) RunGuarded([&] { Move(**current, position); });
    if (*current && !Input::Held(MouseButton::Left)) {
        RunGuarded([&] { Release(*std::exchange(*current, std::nullopt), position); });
    }
    if (const Vec2 notches = Input::Wheel(); notches != Vec2{}) {
        RunGuarded(
            [&] { Offer(RaycastUi(position), [&](PointerHandler& handler) { return handler.OnWheel(notches); }); });
    }
}

}  // namespace redoubt
