/*
 * Tracks whether a control is pressed and may be used, and signals either only when it changes.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/canvas.h"

namespace redoubt {

bool Control::IsInteractable() const {
    // Starts at the node itself, and one group that forbids it is enough.
    for (const Node* above = &GetNode(); above; above = above->Parent()) {
        if (const CanvasGroup* group = EnabledOn<CanvasGroup>(*above); group && !group->interactable) return false;
    }
    return interactable;
}

void Control::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    // Drops a press in progress first, so listeners hear of the release before the change itself.
    SetPressed(false);
    onInteractableChanged.Emit(value);
}

bool Control::OnPointerDown(const PointerEvent&) {
    SetPressed(IsInteractable());
    return true;
}

void Control::OnClick(const PointerEvent& event) {
    if (!IsInteractable()) return;
    onTapped.Emit();
    Activate(event);
}

void Control::OnDisable() {
    SetPressed(false);
}

void Control::SetPressed(bool value) {
    if (std::exchange(pressed, value) != value) onPressedChanged.Emit(value);
}

}  // namespace redoubt
