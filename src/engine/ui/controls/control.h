#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"

namespace redoubt {

/// What the player presses: all of its rectangle, and whatever of its children catches the pointer. It has no look of
/// its own; a theme gives it one by listening to the three signals here.
class Control : public PointerHandler {
public:
    /// Also false within a canvas group that is not interactable.
    bool IsInteractable() const;
    /// While it is not, it still swallows presses.
    void SetInteractable(bool value);
    bool IsPressed() const { return pressed; }

    bool OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnClick(const PointerEvent& event) final;

    Signal<bool> onPressedChanged;
    Signal<bool> onInteractableChanged;
    /// Just before it acts on a tap.
    Signal<> onTapped;

protected:
    virtual void Activate(const PointerEvent&) {}
    void OnDisable() override;

private:
    void SetPressed(bool value);

    bool interactable = true;
    bool pressed = false;
};

}  // namespace redoubt
