#pragma once

#include "engine/ui/controls/control.h"

namespace redoubt {

/// A value in a range, shown from left to right. For a bar that only shows one, make it not interactable and clear
/// `raycastTarget`.
class Slider : public Control {
public:
    float Value() const { return value; }
    /// Clamps and rounds it, and tells of it if that differs from the value before.
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    float NormalizedValue() const;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// From 0 to 1 at first. The value is set again, to lie within it.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    /// Covers as much of its parent as the value says.
    void SetFill(RectTransform& rect);
    /// Travels its parent's width, which is also the track that the pointer is measured on. Give it a size first.
    void SetHandle(RectTransform& rect);

    bool OnPointerDown(const PointerEvent& event) override;
    bool OnBeginDrag(const PointerEvent&) override { return IsPressed(); }
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

    Signal<float> onValueChanged;

private:
    void MoveTo(Vec2 screenPoint);
    void Show();

    Ref<RectTransform> fill, handle;
    float value = 0, minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
};

}  // namespace redoubt
